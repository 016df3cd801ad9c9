/*
 * Parses in two steps: ScanInteger collects the sign and a 64-bit magnitude, then each reader
 * applies the range of its own type.
 */
#include "framework/IntegerText.h"

#include <cctype>
#include <limits>

namespace {

struct Scan {
    bool negative = false;
    std::uint64_t magnitude = 0;
    bool overflow = false;
};

std::optional<Scan> ScanInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    Scan scan;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) scan.negative = text[i++] == '-';
    const std::size_t firstDigit = i;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        scan.magnitude = scan.magnitude * 10 + static_cast<std::uint64_t>(text[i] - '0');
        if (scan.magnitude > std::numeric_limits<std::uint32_t>::max()) scan.overflow = true;
        // Once past 4294967295 the magnitude is pinned just above it, so a long run of digits
        // cannot wrap the 64-bit value back into range.
        if (scan.overflow) scan.magnitude = std::numeric_limits<std::uint32_t>::max() + std::uint64_t{1};
    }
    // Blank text or a lone sign ends here, which keeps it distinct from a real "0".
    if (i == firstDigit) return std::nullopt;
    return scan;
}

}  // namespace

std::optional<std::int32_t> IntegerText::ReadSigned(std::string_view text) {
    const std::optional<Scan> scan = ScanInteger(text);
    if (!scan || scan->overflow) return std::nullopt;
    // The negative side reaches one further: "-2147483648" is accepted, "2147483648" is not.
    const std::uint64_t limit = scan->negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
    if (scan->magnitude > limit) return std::nullopt;
    // Negated in 64 bits, because 2147483648 has no 32-bit signed form.
    const auto magnitude = static_cast<std::int64_t>(scan->magnitude);
    return static_cast<std::int32_t>(scan->negative ? -magnitude : magnitude);
}

std::optional<std::uint32_t> IntegerText::ReadUnsigned(std::string_view text) {
    const std::optional<Scan> scan = ScanInteger(text);
    if (!scan || scan->overflow || scan->negative) return std::nullopt;
    return static_cast<std::uint32_t>(scan->magnitude);
}
