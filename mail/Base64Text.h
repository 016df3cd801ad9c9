#pragma once

#include <string_view>

// Checks base64 as a mail carries it (RFC 2045): the 64 letters in groups of
// four, the last group padded with "=", and line ends or blanks anywhere.
// A mail library decodes broken base64 as best it can, skipping what it
// cannot read; a payload of nine bytes must not be guessed from one.
class Base64Text {
public:
    static bool IsWellFormed(std::string_view text);
};
