#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "output/MapFamily.h"
#include "report/DecodedMessage.h"

// Why a decoded message has no place on a map.
enum class MapSkip {
    NoPosition,       // the family's reading carries no position
    NoFix,            // a ZEB-3 report whose fix is not flagged valid
    InvalidPosition,  // a value is the invalid-position value (CoordinatePlace)
    OutOfRange,       // a latitude of 90 degrees or more or a longitude beyond 180
};
inline constexpr std::size_t kMapSkipCount = 4;

// A position that a map holds, in thousandths of an arc-minute and in degrees.
struct MapPoint {
    std::int32_t latitudeValue = 0;
    std::int32_t longitudeValue = 0;
    double latitude = 0;
    double longitude = 0;
};

// The position of a message on a map, or why it has none.
struct MapPick {
    std::optional<MapPoint> point;
    MapSkip skip = MapSkip::NoPosition;
};

// Picks the position that goes on the map from the reading of the operator's
// device family: for ZEB-3 a position or combined report with a valid fix, at
// its adjusted position; for ZEB-1 the kinds that carry a position. Both
// values must be places, as for their degrees everywhere else.
class MapPosition {
public:
    static MapPick Pick(const DecodedMessage& message, MapFamily family);
    // The ZEB-1 kinds 0 and 1 carry a position; a ZEB-3 report one of its
    // position group.
    static bool CarriesPosition(const DecodedMessage& message, MapFamily family);
    // A longitude in degrees from -180 up to but not including 180, as GPX 1.1
    // requires and KML readers expect: the 180th meridian east is the same
    // line as west.
    static double HalfOpenLongitude(double longitude) { return longitude == 180.0 ? -180.0 : longitude; }
};
