/*
 * Turns a decoded message into a map point or the reason it has none. Pick first asks
 * CarriesPosition whether the chosen family's reading holds a position, then, for ZEB-3, whether
 * the fix is flagged valid, and only then lets Place class the two values and convert them to
 * degrees. The first test that fails gives the reason, so a message has one reason at most.
 */
#include "output/MapPosition.h"

#include <algorithm>

#include "geo/CCoordinate.h"
#include "geo/CoordinatePlace.h"
#include "geo/DecimalDegrees.h"

namespace {

MapPick Skip(MapSkip skip) { return {std::nullopt, skip}; }

MapPick Place(std::int32_t latitudeValue, std::int32_t longitudeValue) {
    switch (PositionPlaceOf(latitudeValue, longitudeValue)) {
        case CoordinatePlace::InvalidPosition: return Skip(MapSkip::InvalidPosition);
        case CoordinatePlace::OutOfRange: return Skip(MapSkip::OutOfRange);
        case CoordinatePlace::Place: break;
    }
    // Both results are dereferenced unchecked, so this must stay after the switch, which lets only
    // values classed as a place through.
    const double latitude = *DecimalDegrees(latitudeValue, CCoordinate::kLatitudeKind);
    const double longitude = *DecimalDegrees(longitudeValue, CCoordinate::kLongitudeKind);
    // The skip is a filler here: MapReport reads it only when `point` is empty.
    return {MapPoint{latitudeValue, longitudeValue, latitude, longitude}, MapSkip::NoPosition};
}

}  // namespace

bool MapPosition::CarriesPosition(const DecodedMessage& message, MapFamily family) {
    if (family == MapFamily::Zeb1) {
        const auto& groups = message.zeb1Outcome.groups;
        return std::find(groups.begin(), groups.end(), Zeb1Group::Position) != groups.end();
    }
    const Zeb3Kind kind = message.zeb3Outcome.kind;
    return message.page == ResultPage::Zeb3Report &&
           (kind == Zeb3Kind::Position || kind == Zeb3Kind::Combined);
}

MapPick MapPosition::Pick(const DecodedMessage& message, MapFamily family) {
    if (!CarriesPosition(message, family)) return Skip(MapSkip::NoPosition);
    if (family == MapFamily::Zeb1) return Place(message.zeb1.m_latitude, message.zeb1.m_longitude);
    if (message.zeb3.m_valid == 0) return Skip(MapSkip::NoFix);
    return Place(message.zeb3.m_adjustedLatitude, message.zeb3.m_adjustedLongitude);
}
