#include "geo/CCoordinate.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "geo/TextTrim.h"

namespace {

constexpr std::string_view kLatitudeSentinel = "  ** Invalid **      Lat";
constexpr std::string_view kLongitudeSentinel = "  ** Invalid **      Lon";
constexpr std::int64_t kLatitudeLimit = 5400000;  // 90 degrees
constexpr std::string_view kSeparators = "-. ";
constexpr std::size_t kMaxTokens = 3;

char PositiveLetter(std::int32_t kind) {
    return kind == CCoordinate::kLatitudeKind ? 'N' : 'E';
}
char NegativeLetter(std::int32_t kind) {
    return kind == CCoordinate::kLatitudeKind ? 'S' : 'W';
}

struct Tokens {
    std::array<std::string_view, kMaxTokens> items;
    std::size_t count = 0;
};

// Splits at every separator; touching separators give empty tokens, and a
// separator at the very end gives none. False for more than kMaxTokens.
bool Split(std::string_view text, Tokens& tokens) {
    while (true) {
        const auto at = text.find_first_of(kSeparators);
        const bool last = at == std::string_view::npos;
        if (tokens.count == kMaxTokens) return false;
        tokens.items[tokens.count++] = text.substr(0, at);
        if (last) return true;
        text.remove_prefix(at + 1);
        if (text.empty()) return true;
    }
}

// Decimal integer in the manner of strtol: leading white space, an optional
// sign, then digits up to the first other character; 0 without digits. Long
// runs saturate, so they fail the caller's range checks instead of overflowing.
std::int64_t ReadDecimal(std::string_view token) {
    std::size_t at = 0;
    while (at < token.size() && kWhiteSpace.find(token[at]) != std::string_view::npos) ++at;
    std::int64_t sign = 1;
    if (at < token.size() && (token[at] == '+' || token[at] == '-')) {
        if (token[at] == '-') sign = -1;
        ++at;
    }
    constexpr std::int64_t kSaturated = std::int64_t{1} << 40;
    std::int64_t value = 0;
    for (; at < token.size() && token[at] >= '0' && token[at] <= '9'; ++at)
        value = std::min(value * 10 + (token[at] - '0'), kSaturated);
    return sign * value;
}

// The third token counts thousandths as written digits: 5 is 500, 1234 is 123.
std::int64_t ReadThousandths(std::string_view token) {
    std::array<char, 3> digits{'0', '0', '0'};
    std::copy_n(token.begin(), std::min(token.size(), digits.size()), digits.begin());
    return ReadDecimal(std::string_view(digits.data(), digits.size()));
}

// At least `width` digits, zero-padded; `value` is never negative here.
char* WriteNumber(char* out, std::int32_t value, int width) {
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    for (auto count = end - digits; count < width; ++count) *out++ = '0';
    return std::copy(digits, end, out);
}

}  // namespace

CCoordinate::CCoordinate(std::int32_t kind, std::int32_t value)
    : kind(kind), sign(1), magnitude(0), hemisphere(PositiveLetter(kind)) {
    Set(value);
}

bool CCoordinate::Set(std::int32_t value) {
    const std::int32_t newSign = value >= 0 ? 1 : -1;
    // In 64 bits: the magnitude of INT32_MIN has no 32-bit form.
    const std::int64_t newMagnitude = std::int64_t{value} * newSign;
    if (newMagnitude > INT32_MAX) return false;
    if (kind == kLatitudeKind && newMagnitude >= kLatitudeLimit) return false;
    sign = newSign;
    magnitude = static_cast<std::int32_t>(newMagnitude);
    hemisphere = newSign > 0 ? PositiveLetter(kind) : NegativeLetter(kind);
    return true;
}

std::int32_t CCoordinate::GetSignedValue() const {
    return sign * magnitude;
}

std::string CCoordinate::Format() const {
    if (kind == kLatitudeKind && magnitude == kInvalidLatitude)
        return std::string(kLatitudeSentinel);
    if (kind == kLongitudeKind && magnitude == kInvalidLongitude)
        return std::string(kLongitudeSentinel);
    // "%d-%02d.%03d%c", without the formatting machinery on this hot path.
    char text[32];
    char* end = WriteNumber(text, magnitude / 60000, 1);
    *end++ = '-';
    end = WriteNumber(end, (magnitude / 1000) % 60, 2);
    *end++ = '.';
    end = WriteNumber(end, magnitude % 1000, 3);
    *end++ = hemisphere;
    return std::string(text, end);
}

bool CCoordinate::Parse(std::string_view text) {
    if (text == kLatitudeSentinel) {
        *this = CCoordinate(kLatitudeKind, kInvalidLatitude);
        return true;
    }
    if (text == kLongitudeSentinel) {
        *this = CCoordinate(kLongitudeKind, kInvalidLongitude);
        return true;
    }

    Tokens tokens;
    if (!Split(TrimWhiteSpace(text), tokens)) return false;
    std::string_view& lastToken = tokens.items[tokens.count - 1];
    if (lastToken.empty()) return false;

    // The hemisphere letter ends the last token, perhaps repeated.
    const char letter =
        static_cast<char>(std::toupper(static_cast<unsigned char>(lastToken.back())));
    if (std::string_view("NSEW").find(letter) == std::string_view::npos) return false;
    while (!lastToken.empty() &&
           std::toupper(static_cast<unsigned char>(lastToken.back())) == letter)
        lastToken.remove_suffix(1);
    const std::int32_t newKind = (letter == 'N' || letter == 'S') ? kLatitudeKind : kLongitudeKind;
    const std::int32_t newSign = (letter == 'N' || letter == 'E') ? 1 : -1;

    const std::int64_t degrees = ReadDecimal(tokens.items[0]);
    const std::int64_t minutes = tokens.count > 1 ? ReadDecimal(tokens.items[1]) : 0;
    const std::int64_t thousandths = tokens.count > 2 ? ReadThousandths(tokens.items[2]) : 0;
    const std::int64_t degreeLimit = newKind == kLatitudeKind ? 90 : 180;
    if (degrees >= degreeLimit || minutes >= 60 || thousandths >= 1000) return false;

    kind = newKind;
    sign = newSign;
    magnitude = static_cast<std::int32_t>((degrees * 60 + minutes) * 1000 + thousandths);
    hemisphere = letter;
    return true;
}
