/*
 * Walks text of unknown validity one UTF-8 sequence at a time and appends a cleaned form to a
 * string. Next judges the start of the text against its lead byte's rule, and both append methods
 * loop over it, cutting off the length it returns until nothing is left. That length is at least
 * one, so the loops end on any input. One method replaces what is invalid; the other writes it,
 * like control characters, as visible escapes.
 */
#include "report/Utf8Text.h"

#include <array>

#include "decode/HexDigits.h"

namespace {

// The range the second byte of a sequence must lie in, by lead byte; the
// further continuation bytes are 80 to BF. Overlong forms, surrogates and
// values past U+10FFFF fall outside these ranges.
struct LeadRule {
    // Zero for a byte that cannot start a sequence; one for ASCII, whose second-byte bounds are
    // never read.
    std::size_t length;
    unsigned char secondLow, secondHigh;
};

// The order matters: E0, ED, F0 and F4 have narrower rows that must come before the general row
// that would otherwise take them.
constexpr LeadRule RuleOf(unsigned char lead) {
    if (lead < 0x80) return {1, 0, 0};
    if (lead < 0xC2) return {0, 0, 0};
    if (lead < 0xE0) return {2, 0x80, 0xBF};
    if (lead == 0xE0) return {3, 0xA0, 0xBF};
    if (lead == 0xED) return {3, 0x80, 0x9F};
    if (lead < 0xF0) return {3, 0x80, 0xBF};
    if (lead == 0xF0) return {4, 0x90, 0xBF};
    if (lead < 0xF4) return {4, 0x80, 0xBF};
    if (lead == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool IsC0OrDelete(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// U+0080 to U+009F, written C2 80 to C2 9F.
bool IsC1(std::string_view sequence) {
    return sequence.size() == 2 && static_cast<unsigned char>(sequence[0]) == 0xC2 &&
           static_cast<unsigned char>(sequence[1]) < 0xA0;
}

void AppendHexEscape(std::string& out, const char* prefix, unsigned char byte) {
    char digits[2];
    WriteHexByte(digits, byte, LetterCase::Upper);
    out.append(prefix).append(digits, 2);
}

void AppendEscapedControl(std::string& out, unsigned char byte) {
    switch (byte) {
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: AppendHexEscape(out, "\\x", byte); break;
    }
}

}  // namespace

Utf8Text::Sequence Utf8Text::Next(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const LeadRule rule = RuleOf(lead);
    if (rule.length == 0) return {1, false};
    for (std::size_t i = 1; i < rule.length; ++i) {
        // Text cut off inside a sequence: E2 82 at the end gives length 2, invalid, and so one
        // replacement.
        if (i >= text.size()) return {i, false};
        const auto byte = static_cast<unsigned char>(text[i]);
        const unsigned char low = i == 1 ? rule.secondLow : 0x80;
        const unsigned char high = i == 1 ? rule.secondHigh : 0xBF;
        // The breaking byte is not counted: E2 41 gives length 1, and 41 is then read as the
        // letter A.
        if (byte < low || byte > high) return {i, false};
    }
    return {rule.length, true};
}

void Utf8Text::AppendReplacingInvalid(std::string& out, std::string_view text) {
    while (!text.empty()) {
        // Runs of plain ASCII are copied whole.
        std::size_t plain = 0;
        while (plain < text.size() && static_cast<unsigned char>(text[plain]) < 0x80) ++plain;
        out.append(text.substr(0, plain));
        text.remove_prefix(plain);
        if (text.empty()) break;
        const Sequence sequence = Next(text);
        out.append(sequence.valid ? text.substr(0, sequence.length) : kReplacement);
        text.remove_prefix(sequence.length);
    }
}

void Utf8Text::AppendEscapingControls(std::string& out, std::string_view text) {
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text[0]);
        const Sequence sequence = Next(text);
        const std::string_view bytes = text.substr(0, sequence.length);
        if (!sequence.valid) {
            for (unsigned char byte : bytes) AppendHexEscape(out, "\\x", byte);
        } else if (IsC0OrDelete(lead)) {
            AppendEscapedControl(out, lead);
        } else if (IsC1(bytes)) {
            AppendHexEscape(out, "\\u00", static_cast<unsigned char>(bytes[1]));
        } else {
            out.append(bytes);
        }
        text.remove_prefix(sequence.length);
    }
}

std::string Utf8Text::EscapeControls(std::string_view text) {
    std::string out;
    // Only a starting size: each escape is longer than the bytes it stands for, so the string may
    // still grow.
    out.reserve(text.size());
    AppendEscapingControls(out, text);
    return out;
}
