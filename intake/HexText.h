#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "decode/Payload.h"

// The value of one character taken as a hexadecimal digit. No character is
// rejected: anything that is not a digit gives a value outside 0 to 15, by the
// same arithmetic that maps a to f and A to F onto 10 to 15. Inline, as every
// line of a long list of payloads passes here.
inline std::uint8_t HexDigitValue(char ch) {
    const auto code = static_cast<unsigned char>(ch);
    if (code >= '0' && code <= '9') return static_cast<std::uint8_t>(code - '0');
    const unsigned lower = (code >= 'A' && code <= 'Z') ? code + ('a' - 'A') : code;
    // Wraps for characters below 'W': that is the intended arithmetic, not a check.
    return static_cast<std::uint8_t>(lower - 87u);
}

// (HexDigitValue(high) << 4) | HexDigitValue(low), kept to 8 bits.
inline std::uint8_t HexPairToByte(char high, char low) {
    return static_cast<std::uint8_t>((HexDigitValue(high) << 4) | HexDigitValue(low));
}

// Character pair i gives byte i. Only a text of exactly 18 characters is
// converted; its characters are not checked.
std::optional<Payload> HexTextToPayload(std::string_view text);

// One of "0123456789abcdefABCDEF".
inline bool IsHexDigit(char ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

// Non-empty and every character a hexadecimal digit.
bool IsHexDigits(std::string_view text);
