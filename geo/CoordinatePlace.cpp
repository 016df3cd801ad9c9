/*
 * Sorts coordinate values into places, invalid positions and values out of range. PlaceOf judges
 * one value by its magnitude, so south and west keep the same limits as north and east.
 * PositionPlaceOf asks it about both halves and merges the answers, an invalid position winning
 * over one out of range.
 */
#include "geo/CoordinatePlace.h"

#include <cstdlib>

#include "geo/CCoordinate.h"

namespace {

constexpr std::int64_t kDegree = 60000;
constexpr std::int64_t kLatitudeLimit = 90 * kDegree;    // excluded: shows as 0
constexpr std::int64_t kLongitudeLimit = 180 * kDegree;  // included: the 180th meridian

}  // namespace

CoordinatePlace PlaceOf(std::int32_t value, std::int32_t kind) {
    // In 64 bits, so that INT32_MIN has a magnitude.
    const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(value));
    const bool latitude = kind == CCoordinate::kLatitudeKind;
    // Tested before the range: 5399999 is below the latitude limit of 5400000 and would otherwise
    // pass as a place.
    if (magnitude == (latitude ? CCoordinate::kInvalidLatitude : CCoordinate::kInvalidLongitude))
        return CoordinatePlace::InvalidPosition;
    const bool inRange = latitude ? magnitude < kLatitudeLimit : magnitude <= kLongitudeLimit;
    return inRange ? CoordinatePlace::Place : CoordinatePlace::OutOfRange;
}

CoordinatePlace PositionPlaceOf(std::int32_t latitude, std::int32_t longitude) {
    const CoordinatePlace north = PlaceOf(latitude, CCoordinate::kLatitudeKind);
    const CoordinatePlace east = PlaceOf(longitude, CCoordinate::kLongitudeKind);
    if (north == CoordinatePlace::InvalidPosition || east == CoordinatePlace::InvalidPosition)
        return CoordinatePlace::InvalidPosition;
    if (north == CoordinatePlace::OutOfRange || east == CoordinatePlace::OutOfRange)
        return CoordinatePlace::OutOfRange;
    return CoordinatePlace::Place;
}
