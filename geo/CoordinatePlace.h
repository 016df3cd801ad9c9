#pragma once

#include <cstdint>

// What a coordinate value, in thousandths of an arc-minute, says of where a
// device is. A value is a place when its text shows it (a latitude under 90
// degrees, a longitude of at most 180 either way) and it is not the
// invalid-position value of its kind. Only a place has decimal degrees, goes
// on a map or is shown in degrees anywhere: the text, the degrees and the
// maps then never contradict each other.
enum class CoordinatePlace {
    Place,
    // A latitude of magnitude 5399999 or a longitude of 10799999, either
    // sign: the value that stands for a position without a valid fix.
    InvalidPosition,
    // A latitude of 90 degrees or more, which its text shows as 0, or a
    // longitude beyond 180 degrees: the bits and a bias allow them.
    OutOfRange,
};

// One value of `kind` (CCoordinate::kLatitudeKind or kLongitudeKind).
CoordinatePlace PlaceOf(std::int32_t value, std::int32_t kind);

// A latitude and longitude: a place only when both are. When neither is,
// the invalid-position value comes first, as the device's own word that it
// knows no position.
CoordinatePlace PositionPlaceOf(std::int32_t latitude, std::int32_t longitude);
