#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A latitude or longitude in thousandths of an arc-minute (60000 to the
// degree), north and east positive, with its text form 45-15.250N. A plain
// value: built for one conversion and discarded.
class CCoordinate {
public:
    static constexpr std::int32_t kLatitudeKind = 0, kLongitudeKind = 1;
    // No valid fix; also the largest values the text form can express.
    static constexpr std::int32_t kInvalidLatitude = 5399999, kInvalidLongitude = 10799999;

    // Starts as zero of its kind, then applies Set(value); a value that Set
    // refuses leaves that zero.
    CCoordinate(std::int32_t kind, std::int32_t value);

    // False, with nothing changed, for a latitude of 90 degrees or more, and
    // for the one value whose magnitude has no 32-bit form (INT32_MIN).
    bool Set(std::int32_t value);
    std::int32_t GetSignedValue() const;

    std::string Format() const;

    // On success replaces all four fields: the letter, not the class, decides
    // the kind. On failure nothing changes.
    bool Parse(std::string_view text);

    std::int32_t GetKind() const { return kind; }
    std::int32_t GetSign() const { return sign; }
    std::int32_t GetMagnitude() const { return magnitude; }
    char GetHemisphere() const { return hemisphere; }

private:
    std::int32_t kind;
    std::int32_t sign;
    std::int32_t magnitude;
    char hemisphere;
};
