// Any text through the coordinate parse, and any value through Set and
// Format: a text that parses formats to one that parses back to the same
// value, apart from the stated exceptions. A value is a place, with degrees,
// exactly when its text shows it and is no invalid-position text.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "geo/CCoordinate.h"
#include "geo/CLatitude.h"
#include "geo/CLongitude.h"
#include "geo/CoordinatePlace.h"
#include "geo/CoordinateText.h"
#include "geo/DecimalDegrees.h"

namespace {

constexpr std::int32_t kDegree = 60000;

bool SameFields(const CCoordinate& left, const CCoordinate& right) {
    return left.GetKind() == right.GetKind() && left.GetSign() == right.GetSign() &&
           left.GetMagnitude() == right.GetMagnitude() &&
           left.GetHemisphere() == right.GetHemisphere();
}

bool IsSentinel(const CCoordinate& coordinate) {
    const std::int32_t sentinel = coordinate.GetKind() == CCoordinate::kLatitudeKind
                                      ? CCoordinate::kInvalidLatitude
                                      : CCoordinate::kInvalidLongitude;
    return coordinate.GetMagnitude() == sentinel;
}

// The negative sentinels read back positive: their text carries no sign.
std::int32_t ValueAfterRoundTrip(const CCoordinate& coordinate) {
    return IsSentinel(coordinate) ? coordinate.GetMagnitude() : coordinate.GetSignedValue();
}

void CheckRoundTrip(const CCoordinate& coordinate) {
    CLatitude reread(0);
    ZEB_FUZZ_REQUIRE(reread.Parse(coordinate.Format()));
    ZEB_FUZZ_REQUIRE(reread.GetKind() == coordinate.GetKind());
    ZEB_FUZZ_REQUIRE(reread.GetSignedValue() == ValueAfterRoundTrip(coordinate));
}

void CheckParse(std::string_view text) {
    // A value that no text form gives, so that a failed parse that changed
    // anything shows.
    CLongitude coordinate(-200 * kDegree - 1);
    const CLongitude before = coordinate;
    if (!coordinate.Parse(text)) {
        ZEB_FUZZ_REQUIRE(SameFields(coordinate, before));
        return;
    }
    const bool latitude = coordinate.GetKind() == CCoordinate::kLatitudeKind;
    ZEB_FUZZ_REQUIRE(coordinate.GetMagnitude() >= 0);
    ZEB_FUZZ_REQUIRE(coordinate.GetMagnitude() < (latitude ? 90 : 180) * kDegree);
    ZEB_FUZZ_REQUIRE(std::string_view(latitude ? "NS" : "EW").find(coordinate.GetHemisphere()) !=
                     std::string_view::npos);
    CheckRoundTrip(coordinate);
    // The text constructors keep the parse's result, kind included.
    ZEB_FUZZ_REQUIRE(SameFields(CLatitude(text), coordinate));
    ZEB_FUZZ_REQUIRE(SameFields(CLongitude(text), coordinate));
}

void CheckValue(std::int32_t value) {
    CLatitude latitude(0);
    const std::int64_t magnitude = value < 0 ? -std::int64_t{value} : value;
    ZEB_FUZZ_REQUIRE(latitude.Set(value) == (magnitude < 90 * kDegree));
    if (magnitude < 90 * kDegree) CheckRoundTrip(latitude);

    CLongitude longitude(0);
    if (!longitude.Set(value)) {
        ZEB_FUZZ_REQUIRE(value == INT32_MIN);
        return;
    }
    if (magnitude < 180 * kDegree) {
        CheckRoundTrip(longitude);
    } else {
        CLatitude reread(0);
        ZEB_FUZZ_REQUIRE(!reread.Parse(longitude.Format()));
    }
}

// A place's text shows its own value: a latitude's reads back as it, and so
// does a longitude's below 180 degrees; the 180th meridian shows as 180-00.000
// and a letter. A value that is no place has no degrees.
void CheckPlace(std::int32_t value) {
    for (const std::int32_t kind : {CCoordinate::kLatitudeKind, CCoordinate::kLongitudeKind}) {
        const bool latitude = kind == CCoordinate::kLatitudeKind;
        const CoordinatePlace place = PlaceOf(value, kind);
        const std::string text = latitude ? LatitudeText(value) : LongitudeText(value);
        ZEB_FUZZ_REQUIRE(DecimalDegrees(value, kind).has_value() == (place == CoordinatePlace::Place));
        ZEB_FUZZ_REQUIRE((place == CoordinatePlace::InvalidPosition) == (text.find("Invalid") != std::string::npos));
        if (place != CoordinatePlace::Place) continue;
        const std::int64_t magnitude = value < 0 ? -std::int64_t{value} : value;
        if (magnitude == 180 * kDegree) {
            ZEB_FUZZ_REQUIRE(text == (value > 0 ? "180-00.000E" : "180-00.000W"));
            continue;
        }
        CLatitude reread(0);
        ZEB_FUZZ_REQUIRE(reread.Parse(text) && reread.GetSignedValue() == value);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckParse(FuzzText(data, size));
    if (size >= sizeof(std::int32_t)) {
        std::int32_t value;
        std::memcpy(&value, data, sizeof value);
        CheckValue(value);
        CheckPlace(value);
    }
    return 0;
}
