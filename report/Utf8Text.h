#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Texts from outside (arguments, file names, notifications) need not be valid
// UTF-8. These read them sequence by sequence as RFC 3629 defines UTF-8.
class Utf8Text {
public:
    // The sequence that starts `text` (which must not be empty): how many
    // bytes it takes and whether it is valid. An invalid one takes the lead
    // byte and the continuation bytes that still fitted it, at least one, so
    // that the byte that broke it starts the next.
    struct Sequence {
        std::size_t length;
        bool valid;
    };
    static Sequence Next(std::string_view text);

    // `text` with every invalid sequence replaced by U+FFFD, as the JSON
    // library that wrote the reports before replaced it.
    static void AppendReplacingInvalid(std::string& out, std::string_view text);

    // `text` for a terminal: control characters (C0, DEL, C1) as \t, \n, \r
    // or \xHH (\u00HH for C1) and bytes that are no UTF-8 as \xHH, so that no
    // escape sequence from outside reaches the terminal.
    static void AppendEscapingControls(std::string& out, std::string_view text);
    static std::string EscapeControls(std::string_view text);
};
