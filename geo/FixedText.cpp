/*
 * Writes a double in fixed-point form with std::to_chars, which ignores locales. A 64-character
 * stack buffer is tried first, and a string sized for the largest double only when that is too
 * short.
 */
#include "geo/FixedText.h"

#include <array>
#include <charconv>
#include <limits>

namespace {

constexpr int kDefaultPrecision = 6;
// The integer digits of the largest double, a sign and a decimal point.
constexpr std::size_t kIntegerPartRoom = std::numeric_limits<double>::max_exponent10 + 3;

}  // namespace

std::string FixedText(double value, int precision) {
    if (precision < 0) precision = kDefaultPrecision;
    std::array<char, 64> small;
    auto result = std::to_chars(small.data(), small.data() + small.size(), value,
                                std::chars_format::fixed, precision);
    if (result.ec == std::errc{}) return std::string(small.data(), result.ptr);

    // 1e100 with 6 decimals needs 101 digits, a point and 6 more, 108 characters, and so comes
    // here.
    std::string text(kIntegerPartRoom + static_cast<std::size_t>(precision), '\0');
    result = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed,
                           precision);
    text.resize(result.ec == std::errc{} ? static_cast<std::size_t>(result.ptr - text.data()) : 0);
    return text;
}
