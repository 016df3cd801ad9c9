#include "report/DegreesText.h"

#include <charconv>
#include <cmath>

#include "geo/CCoordinate.h"
#include "geo/CoordinatePlace.h"
#include "geo/DecimalDegrees.h"

namespace {

constexpr long long kMillionths = 1000000;
constexpr int kDecimals = 6;

}  // namespace

// From whole millionths, in integers: formatting the double as such cost a
// JSON report a quarter of its time. Degrees are the nearest double to a
// whole number of millionths, so rounding gets that number back exactly.
std::string DegreesText(std::optional<double> degrees) {
    if (!degrees) return {};
    const long long millionths = std::llround(*degrees * static_cast<double>(kMillionths));
    const unsigned long long magnitude =
        millionths < 0 ? 0ULL - static_cast<unsigned long long>(millionths)
                       : static_cast<unsigned long long>(millionths);
    char text[32];
    char* end = text;
    if (millionths < 0) *end++ = '-';
    end = std::to_chars(end, text + sizeof text, magnitude / kMillionths).ptr;
    *end++ = '.';
    unsigned long long fraction = magnitude % kMillionths;
    for (int digit = kDecimals - 1; digit >= 0; --digit) {
        end[digit] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    return std::string(text, end + kDecimals);
}

std::string PositionDegreesText(std::int32_t latitude, std::int32_t longitude) {
    switch (PositionPlaceOf(latitude, longitude)) {
        case CoordinatePlace::InvalidPosition: return "none (invalid position)";
        case CoordinatePlace::OutOfRange: return "none (out of range)";
        case CoordinatePlace::Place: break;
    }
    return DegreesText(DecimalDegrees(latitude, CCoordinate::kLatitudeKind)) + ", " +
           DegreesText(DecimalDegrees(longitude, CCoordinate::kLongitudeKind));
}
