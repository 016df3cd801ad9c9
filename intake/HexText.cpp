/*
 * Turns pairs of characters into payload bytes by arithmetic alone. A caller that needs real
 * digits has to test with IsHexDigits first, as the conversion takes whatever characters it gets.
 */
#include "intake/HexText.h"

#include <cstddef>

std::uint8_t HexDigitValue(char ch) {
    const auto code = static_cast<unsigned char>(ch);
    if (code >= '0' && code <= '9') return static_cast<std::uint8_t>(code - '0');
    // Upper case is folded first, so 'A' (65) becomes 97 and gives 10, as 'a' does.
    const unsigned lower = (code >= 'A' && code <= 'Z') ? code + ('a' - 'A') : code;
    // Wraps for characters below 'W': that is the intended arithmetic, not a check.
    return static_cast<std::uint8_t>(lower - 87u);
}

std::uint8_t HexPairToByte(char high, char low) {
    return static_cast<std::uint8_t>((HexDigitValue(high) << 4) | HexDigitValue(low));
}

std::optional<Payload> HexTextToPayload(std::string_view text) {
    if (text.size() != 2 * kPayloadSize) return std::nullopt;
    Payload payload{};
    for (std::size_t i = 0; i < kPayloadSize; ++i)
        payload[i] = HexPairToByte(text[2 * i], text[2 * i + 1]);
    return payload;
}

bool IsHexDigit(char ch) {
    // The view leaves out the literal's closing NUL, so a NUL character is not taken for a digit.
    return std::string_view("0123456789abcdefABCDEF").find(ch) != std::string_view::npos;
}

bool IsHexDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char ch : text)
        if (!IsHexDigit(ch)) return false;
    return true;
}
