#include "intake/BiasText.h"

#include "geo/CCoordinate.h"
#include "geo/TextTrim.h"
#include "intake/InputEcho.h"

namespace {

constexpr std::int64_t kUnitsPerMinute = 1000;
constexpr std::int64_t kUnitsPerDegree = 60 * kUnitsPerMinute;

struct AxisRules {
    char positive;
    char negative;
    std::int32_t degreesBelow;
    std::int32_t largest;  // in thousandths of an arc-minute
    std::string_view name;
    std::string_view forms;
};

constexpr AxisRules kLatitude{
    'N', 'S', 90, CCoordinate::kInvalidLatitude, "latitude",
    "Write degrees-minutes, as 45-30.250N or 0-30S, or decimal degrees, as 45.504N or "
    "-45.504: digits 0 to 9, below 90 degrees, with N or S or a leading minus but not both."};
constexpr AxisRules kLongitude{
    'E', 'W', 180, CCoordinate::kInvalidLongitude, "longitude",
    "Write degrees-minutes, as 122-35.123W or 0-30E, or decimal degrees, as 122.585W or "
    "-122.585: digits 0 to 9, below 180 degrees, with E or W or a leading minus but not both."};

const AxisRules& RulesOf(BiasAxis axis) { return axis == BiasAxis::Latitude ? kLatitude : kLongitude; }

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

char Upper(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }

// The ASCII digits at the start of `text`, taken off it.
std::string_view TakeDigits(std::string_view& text) {
    std::size_t count = 0;
    while (count < text.size() && IsDigit(text[count])) ++count;
    const std::string_view digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

// Of at most three digits, so it cannot overflow.
std::int64_t Value(std::string_view digits) {
    std::int64_t value = 0;
    for (const char digit : digits) value = value * 10 + (digit - '0');
    return value;
}

// floor(0.<digits> * factor), exact however many digits there are: the
// fraction is multiplied from its last digit, and the carry out of the
// first is the whole part.
std::int64_t ScaledFraction(std::string_view digits, std::int64_t factor) {
    std::int64_t carry = 0;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit)
        carry = (factor * (*digit - '0') + carry) / 10;
    return carry;
}

// `rest` follows the dash: minutes of one or two digits, then up to three
// decimals.
std::optional<std::int64_t> DegreesMinutes(std::int64_t degrees, std::string_view rest) {
    const std::string_view minutes = TakeDigits(rest);
    if (minutes.empty() || minutes.size() > 2 || Value(minutes) >= 60) return std::nullopt;
    std::string_view decimals;
    if (!rest.empty()) {
        if (rest.front() != '.') return std::nullopt;
        rest.remove_prefix(1);
        decimals = TakeDigits(rest);
        if (decimals.empty() || decimals.size() > 3 || !rest.empty()) return std::nullopt;
    }
    return (degrees * 60 + Value(minutes)) * kUnitsPerMinute + ScaledFraction(decimals, kUnitsPerMinute);
}

// `rest` follows the whole degrees: nothing, or a point and decimals, rounded
// to the nearest thousandth of a minute (halves away from zero). With h the
// whole part of twice the scaled fraction, (h + 1) / 2 is that rounding.
std::optional<std::int64_t> DecimalDegrees(std::int64_t degrees, std::string_view rest) {
    if (rest.empty()) return degrees * kUnitsPerDegree;
    if (rest.front() != '.') return std::nullopt;
    rest.remove_prefix(1);
    const std::string_view decimals = TakeDigits(rest);
    if (decimals.empty() || !rest.empty()) return std::nullopt;
    return degrees * kUnitsPerDegree + (ScaledFraction(decimals, 2 * kUnitsPerDegree) + 1) / 2;
}

std::optional<std::int32_t> ReadCoordinate(const AxisRules& axis, std::string_view text) {
    text = TrimWhiteSpace(text);
    std::int64_t sign = 1;
    const bool lettered =
        !text.empty() && (Upper(text.back()) == axis.positive || Upper(text.back()) == axis.negative);
    if (lettered) {
        if (Upper(text.back()) == axis.negative) sign = -1;
        text.remove_suffix(1);
    }
    if (text.starts_with('-')) {
        if (lettered) return std::nullopt;
        sign = -1;
        text.remove_prefix(1);
    }
    const std::string_view degreeDigits = TakeDigits(text);
    if (degreeDigits.empty() || degreeDigits.size() > 3) return std::nullopt;
    const std::int64_t degrees = Value(degreeDigits);
    if (degrees >= axis.degreesBelow) return std::nullopt;
    const std::optional<std::int64_t> magnitude = text.starts_with('-')
                                                      ? DegreesMinutes(degrees, text.substr(1))
                                                      : DecimalDegrees(degrees, text);
    if (!magnitude || *magnitude > axis.largest) return std::nullopt;
    return static_cast<std::int32_t>(sign * *magnitude);
}

}  // namespace

std::optional<std::int32_t> BiasText::Read(BiasAxis axis, std::string_view text) {
    return ReadCoordinate(RulesOf(axis), text);
}

std::string BiasText::Refusal(BiasAxis axis, std::string_view text) {
    const AxisRules& rules = RulesOf(axis);
    return InputEcho::Quoted(text) + " is not a " + std::string(rules.name) + ". " +
           std::string(rules.forms);
}
