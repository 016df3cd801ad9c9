#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "decode/Payload.h"

// "11 3C 7B DE 2D 41 C8 7A 2A" as a Payload, for readable test tables.
inline Payload PayloadFrom(std::string_view text) {
    Payload payload{};
    std::size_t count = 0;
    std::string digits;
    for (char ch : text) {
        if (ch == ' ') continue;
        digits += ch;
        if (digits.size() == 2) {
            if (count == kPayloadSize) throw std::invalid_argument("more than nine bytes");
            payload[count++] = static_cast<std::uint8_t>(std::strtoul(digits.c_str(), nullptr, 16));
            digits.clear();
        }
    }
    if (count != kPayloadSize || !digits.empty()) throw std::invalid_argument("not nine bytes");
    return payload;
}

// Signed thousandths of an arc-minute from degrees, minutes and thousandths.
constexpr std::int32_t Arc(int degrees, int minutes, int thousandths, int sign = +1) {
    return sign * ((degrees * 60 + minutes) * 1000 + thousandths);
}
