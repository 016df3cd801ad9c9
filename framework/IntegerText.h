#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Reads integers from the start of a text the way "%d" and "%u" scanning
// does: leading blanks skipped, an optional sign, then digits; whatever
// follows the digits is ignored.
class IntegerText {
public:
    // nullopt when there are no digits or the number does not fit.
    static std::optional<std::int32_t> ReadSigned(std::string_view text);
    // nullopt also for a minus sign: a negative number is no unsigned value.
    static std::optional<std::uint32_t> ReadUnsigned(std::string_view text);
};
