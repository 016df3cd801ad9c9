#pragma once

#include <cstdint>
#include <span>
#include <string>

enum class LetterCase { Upper, Lower };

// Writes the two hexadecimal digits of `byte` ("%02X" or "%02x") at `out`
// and returns the position after them. The caller must ensure that two
// characters fit.
inline char* WriteHexByte(char* out, std::uint8_t byte, LetterCase letterCase) {
    const char* digits = letterCase == LetterCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    *out++ = digits[byte >> 4];
    *out++ = digits[byte & 0x0F];
    return out;
}

// Two digits per byte, in order: the text form of payloads and attachments.
inline std::string HexDigits(std::span<const std::uint8_t> bytes,
                             LetterCase letterCase = LetterCase::Upper) {
    std::string text(2 * bytes.size(), '\0');
    char* out = text.data();
    for (std::uint8_t byte : bytes) out = WriteHexByte(out, byte, letterCase);
    return text;
}
