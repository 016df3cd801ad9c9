/*
 * Turns decoded values into display text. Coordinates go through the coordinate classes, which
 * decide both what is accepted and how it is written; the other forms are made here.
 */
#include "cli/ShownText.h"

#include <algorithm>
#include <cstdio>

#include "geo/CLatitude.h"
#include "geo/CLongitude.h"

namespace {

template <typename Coordinate>
std::string CoordinateText(std::int32_t value) {
    Coordinate coordinate(0);
    // A refused value leaves the zero in place, which is what the page shows.
    coordinate.Set(value);
    return coordinate.Format();
}

}  // namespace

std::string ShownText::Latitude(std::int32_t value) { return CoordinateText<CLatitude>(value); }

std::string ShownText::Longitude(std::int32_t value) { return CoordinateText<CLongitude>(value); }

std::string ShownText::PayloadDigits(const Payload& payload) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string digits;
    digits.reserve(payload.size() * 2);
    for (std::uint8_t byte : payload) {
        // The high half comes first: 0x3F gives "3" and then "F".
        digits += kDigits[byte >> 4];
        digits += kDigits[byte & 0x0F];
    }
    return digits;
}

std::string ShownText::Fixed(double value, int precision) {
    char buffer[64];
    // The returned length is that of the full text, not of what fitted: 1e100 with two decimals
    // needs 104 characters, of which 63 are kept beside the terminating NUL.
    const int length = std::snprintf(buffer, sizeof buffer, "%.*f", precision, value);
    if (length < 0) return {};
    // A value too large for the buffer is cut rather than overrun.
    return std::string(buffer, std::min(static_cast<std::size_t>(length), sizeof buffer - 1));
}

const char* ShownText::GroupName(Zeb3Group group) {
    switch (group) {
        case Zeb3Group::Bit: return "BIT";
        case Zeb3Group::Position: return "Position";
        case Zeb3Group::CcConfirmation: return "C&C";
        case Zeb3Group::Beacon: return "Beacon";
    }
    // Reached only by a value outside the four groups; callers still get a valid, empty string.
    return "";
}
