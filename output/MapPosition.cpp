#include "output/MapPosition.h"

#include <algorithm>
#include <cmath>

#include "geo/CCoordinate.h"
#include "geo/DecimalDegrees.h"

namespace {

constexpr double kLatitudeLimit = 90.0;
constexpr double kLongitudeLimit = 180.0;

MapPick Skip(MapSkip skip) { return {std::nullopt, skip}; }

MapPick Place(std::int32_t latitudeValue, std::int32_t longitudeValue) {
    const auto latitude = DecimalDegrees(latitudeValue, CCoordinate::kLatitudeKind);
    const auto longitude = DecimalDegrees(longitudeValue, CCoordinate::kLongitudeKind);
    if (!latitude || !longitude) return Skip(MapSkip::Invalid);
    if (std::fabs(*latitude) > kLatitudeLimit || std::fabs(*longitude) > kLongitudeLimit)
        return Skip(MapSkip::OutOfRange);
    return {MapPoint{latitudeValue, longitudeValue, *latitude, *longitude}, MapSkip::NoPosition};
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
    if (message.zeb3.m_valid == 0) return Skip(MapSkip::Invalid);
    return Place(message.zeb3.m_adjustedLatitude, message.zeb3.m_adjustedLongitude);
}
