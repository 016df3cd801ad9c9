#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "geo/CCoordinate.h"
#include "geo/CoordinatePlace.h"

// Coordinate values at the edges of what a place is, with what every output
// and the bias entries make of them. Each row is one magnitude of one kind,
// for both signs; the tests of the coordinate values, of the writers and of
// the report page all read this one table.
struct CoordinateEdge {
    const char* name;
    std::int32_t kind;
    // The value as degrees, minutes and thousandths; the top of the bit range
    // has minutes and thousandths past 59 and 999, as a ZEB-3 report's bits
    // allow them.
    int degrees;
    int minutes;
    int thousandths;
    CoordinatePlace place;
    const char* positiveText;  // what a page shows for the north or east value
    const char* negativeText;  // for the south or west value
    const char* degreesText;   // of the positive value, six decimals; nullptr for none
    // Whether a bias entry of the kind takes the value typed as
    // degrees-minutes.thousandths and letter: only a value whose shown text
    // reads back as the same value.
    bool entryTakesPositive;
    bool entryTakesNegative;

    constexpr std::int32_t Magnitude() const { return (degrees * 60 + minutes) * 1000 + thousandths; }
    constexpr std::int32_t Value(int sign) const { return sign * Magnitude(); }
    const char* Text(int sign) const { return sign > 0 ? positiveText : negativeText; }
    bool EntryTakes(int sign) const { return sign > 0 ? entryTakesPositive : entryTakesNegative; }
    // The degrees of the signed value, as the reports write them; empty for none.
    std::string Degrees(int sign) const {
        if (degreesText == nullptr) return {};
        const std::string digits = degreesText;
        return sign < 0 && digits != "0.000000" ? "-" + digits : digits;
    }
    // The value as an operator types it: "89-59.999S".
    std::string Typed(int sign) const {
        const bool latitude = kind == CCoordinate::kLatitudeKind;
        const char letter = sign > 0 ? (latitude ? 'N' : 'E') : (latitude ? 'S' : 'W');
        char text[32];
        std::snprintf(text, sizeof text, "%d-%02d.%03d%c", degrees, minutes, thousandths, letter);
        return text;
    }
};

inline constexpr const char* kLatitudeSentinelText = "  ** Invalid **      Lat";
inline constexpr const char* kLongitudeSentinelText = "  ** Invalid **      Lon";

inline constexpr std::int32_t kEdgeLatitude = CCoordinate::kLatitudeKind;
inline constexpr std::int32_t kEdgeLongitude = CCoordinate::kLongitudeKind;

inline const CoordinateEdge kCoordinateEdges[] = {
    {"Latitude0", kEdgeLatitude, 0, 0, 0, CoordinatePlace::Place, "0-00.000N", "0-00.000N", "0.000000",
     true, true},
    {"Latitude89_59_998", kEdgeLatitude, 89, 59, 998, CoordinatePlace::Place, "89-59.998N", "89-59.998S",
     "89.999967", true, true},
    // The invalid-position text reads back as the north value only.
    {"Latitude89_59_999", kEdgeLatitude, 89, 59, 999, CoordinatePlace::InvalidPosition,
     kLatitudeSentinelText, kLatitudeSentinelText, nullptr, true, false},
    // From 90 degrees on a latitude shows as 0, and no text of 90 or more reads.
    {"Latitude90", kEdgeLatitude, 90, 0, 0, CoordinatePlace::OutOfRange, "0-00.000N", "0-00.000N", nullptr,
     false, false},
    {"Latitude179_59_999", kEdgeLatitude, 179, 59, 999, CoordinatePlace::OutOfRange, "0-00.000N",
     "0-00.000N", nullptr, false, false},
    {"Latitude180", kEdgeLatitude, 180, 0, 0, CoordinatePlace::OutOfRange, "0-00.000N", "0-00.000N",
     nullptr, false, false},
    {"Latitude180_00_001", kEdgeLatitude, 180, 0, 1, CoordinatePlace::OutOfRange, "0-00.000N",
     "0-00.000N", nullptr, false, false},
    {"LatitudeTopOfTheBits", kEdgeLatitude, 127, 63, 1023, CoordinatePlace::OutOfRange, "0-00.000N",
     "0-00.000N", nullptr, false, false},

    {"Longitude0", kEdgeLongitude, 0, 0, 0, CoordinatePlace::Place, "0-00.000E", "0-00.000E", "0.000000",
     true, true},
    {"Longitude89_59_998", kEdgeLongitude, 89, 59, 998, CoordinatePlace::Place, "89-59.998E",
     "89-59.998W", "89.999967", true, true},
    {"Longitude89_59_999", kEdgeLongitude, 89, 59, 999, CoordinatePlace::Place, "89-59.999E",
     "89-59.999W", "89.999983", true, true},
    {"Longitude90", kEdgeLongitude, 90, 0, 0, CoordinatePlace::Place, "90-00.000E", "90-00.000W",
     "90.000000", true, true},
    {"Longitude179_59_999", kEdgeLongitude, 179, 59, 999, CoordinatePlace::InvalidPosition,
     kLongitudeSentinelText, kLongitudeSentinelText, nullptr, true, false},
    // The 180th meridian is a place, though no text of 180 or more reads.
    {"Longitude180", kEdgeLongitude, 180, 0, 0, CoordinatePlace::Place, "180-00.000E", "180-00.000W",
     "180.000000", false, false},
    {"Longitude180_00_001", kEdgeLongitude, 180, 0, 1, CoordinatePlace::OutOfRange, "180-00.001E",
     "180-00.001W", nullptr, false, false},
    {"LongitudeTopOfTheBits", kEdgeLongitude, 255, 63, 1023, CoordinatePlace::OutOfRange, "256-04.023E",
     "256-04.023W", nullptr, false, false},
};
