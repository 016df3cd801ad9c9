/*
 * Makes text fit for markup. AppendOutside has control bytes turned into visible escapes, spells
 * out the two noncharacters and sends the stretches between them through Append, which replaces
 * the markup characters.
 */
#include "output/XmlText.h"

#include "report/Utf8Text.h"

namespace {

// U+FFFE and U+FFFF in UTF-8: EF BF BE and EF BF BF.
bool IsNonCharacterAt(std::string_view text, std::size_t at) {
    // The length test comes first, so a sequence cut short at the end is not read past; the mask
    // 0xFE lets BE and BF both match.
    return text.size() - at >= 3 && static_cast<unsigned char>(text[at]) == 0xEF &&
           static_cast<unsigned char>(text[at + 1]) == 0xBF &&
           (static_cast<unsigned char>(text[at + 2]) & 0xFE) == 0xBE;
}

}  // namespace

void XmlText::Append(std::string& out, std::string_view text) {
    for (char ch : text) {
        switch (ch) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += ch;
        }
    }
}

void XmlText::AppendOutside(std::string& out, std::string_view text) {
    std::string shown;
    Utf8Text::AppendEscapingControls(shown, text);
    std::size_t plain = 0;
    for (std::size_t at = 0; at < shown.size(); ++at) {
        if (!IsNonCharacterAt(shown, at)) continue;
        Append(out, std::string_view(shown).substr(plain, at - plain));
        out += static_cast<unsigned char>(shown[at + 2]) == 0xBE ? "\\uFFFE" : "\\uFFFF";
        // For a match at 4, at becomes 6 and plain 7, where the loop also goes on.
        at += 2;
        plain = at + 1;
    }
    Append(out, std::string_view(shown).substr(plain));
}
