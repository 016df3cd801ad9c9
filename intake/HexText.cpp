/*
 * Packs 18 characters into 9 bytes by length alone; telling real digits from other characters is
 * left to the separate test, which takes any length but zero.
 */
#include "intake/HexText.h"

#include <cstddef>

std::optional<Payload> HexTextToPayload(std::string_view text) {
    if (text.size() != 2 * kPayloadSize) return std::nullopt;
    Payload payload{};
    for (std::size_t i = 0; i < kPayloadSize; ++i)
        payload[i] = HexPairToByte(text[2 * i], text[2 * i + 1]);
    return payload;
}

bool IsHexDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char ch : text)
        if (!IsHexDigit(ch)) return false;
    return true;
}
