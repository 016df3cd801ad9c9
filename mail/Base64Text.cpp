/*
 * Checks base64 in one pass by counting letters and padding, without decoding; an empty text
 * passes.
 */
#include "mail/Base64Text.h"

#include <cctype>
#include <cstddef>

namespace {

bool IsLetter(unsigned char c) { return std::isalnum(c) != 0 || c == '+' || c == '/'; }

bool IsSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

bool Base64Text::IsWellFormed(std::string_view text) {
    std::size_t letters = 0;
    std::size_t padding = 0;
    for (const char character : text) {
        const auto c = static_cast<unsigned char>(character);
        if (IsSpace(c)) continue;
        if (c == '=') {
            ++padding;
        } else if (IsLetter(c) && padding == 0) {
            ++letters;
        } else {
            return false;
        }
    }
    // Since no letter may follow a "=", the counts suffice: "QQ==" passes with 2 + 2, "QQ=" fails
    // with 3.
    return padding <= 2 && (letters + padding) % 4 == 0;
}
