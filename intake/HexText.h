#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "decode/Payload.h"

// The value of one character taken as a hexadecimal digit. No character is
// rejected: anything that is not a digit gives a value outside 0 to 15, by the
// same arithmetic that maps a to f and A to F onto 10 to 15.
std::uint8_t HexDigitValue(char ch);

// (HexDigitValue(high) << 4) | HexDigitValue(low), kept to 8 bits.
std::uint8_t HexPairToByte(char high, char low);

// Character pair i gives byte i. Only a text of exactly 18 characters is
// converted; its characters are not checked.
std::optional<Payload> HexTextToPayload(std::string_view text);

// One of "0123456789abcdefABCDEF".
bool IsHexDigit(char ch);

// Non-empty and every character a hexadecimal digit.
bool IsHexDigits(std::string_view text);
