#include "output/JsonText.h"

#include <rapidjson/internal/dtoa.h>

#include <array>
#include <charconv>
#include <cmath>

#include "report/Utf8Text.h"

namespace {

// What a byte becomes inside a JSON string: itself (0), a letter after a
// backslash, or 'u' for \u00XX. Bytes from 0x80 on are UTF-8, kept as they are.
constexpr std::array<char, 256> kEscapes = [] {
    std::array<char, 256> escapes{};
    for (int byte = 0; byte < 0x20; ++byte) escapes[static_cast<std::size_t>(byte)] = 'u';
    escapes['\b'] = 'b';
    escapes['\t'] = 't';
    escapes['\n'] = 'n';
    escapes['\f'] = 'f';
    escapes['\r'] = 'r';
    escapes['"'] = '"';
    escapes['\\'] = '\\';
    return escapes;
}();

constexpr char kHexDigits[] = "0123456789ABCDEF";

bool IsPlain(std::string_view text) {
    for (char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte >= 0x80 || kEscapes[byte] != 0) return false;
    }
    return true;
}

void AppendEscaped(std::string& out, std::string_view text) {
    for (char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        const char escape = kEscapes[byte];
        if (escape == 0) {
            out += ch;
            continue;
        }
        out += '\\';
        out += escape;
        if (escape == 'u') {
            out += "00";
            out += kHexDigits[byte >> 4];
            out += kHexDigits[byte & 0x0F];
        }
    }
}

}  // namespace

void JsonText::AppendString(std::string& out, std::string_view text) {
    out += '"';
    if (IsPlain(text)) {
        out.append(text);
    } else {
        std::string valid;
        Utf8Text::AppendReplacingInvalid(valid, text);
        AppendEscaped(out, valid);
    }
    out += '"';
}

void JsonText::AppendNumber(std::string& out, std::int64_t number) {
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

// RapidJSON's own conversion, so that a report reads as it always has. No
// field holds an infinity or a NaN; JSON has no word for them but null.
void JsonText::AppendReal(std::string& out, double real) {
    if (!std::isfinite(real)) {
        out += "null";
        return;
    }
    char digits[32];
    out.append(digits, rapidjson::internal::dtoa(real, digits));
}
