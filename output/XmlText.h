#pragma once

#include <string>
#include <string_view>

// Text for XML character data and attribute values (and, as the escapes are
// the same, for HTML).
class XmlText {
public:
    // The five markup characters as entities.
    static void Append(std::string& out, std::string_view text);
    // A text from outside: control characters and bytes that are no UTF-8
    // escaped as the text report shows them (\x1B), and the two characters
    // that UTF-8 can carry but XML cannot (U+FFFE, U+FFFF) as \uFFFE and
    // \uFFFF, so that any bytes give well-formed XML that reads as plain text.
    static void AppendOutside(std::string& out, std::string_view text);
};
