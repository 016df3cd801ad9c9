#pragma once

#include <cstdint>

// What a field's value is: each writer shows a kind in one way of its own.
enum class FieldKind : std::uint8_t {
    Number,        // a whole number
    Flag,          // 0 or 1: true or false in JSON and CSV, yes or no in the text report
    Real,          // shortest exact digits in JSON and CSV, fixed decimals in the text report
    Latitude,      // thousandths of an arc-minute: the value, the page's text and the degrees
    Longitude,
    Text,          // the program's own text
    OutsideText,   // a text from outside: control characters escaped wherever it is shown
                   // as text, and no line of the text report when it is empty
    TimeText,      // a notification's time text, from outside as well; a map adds its UTC time
    OptionalText,  // a text, or null
    FlagList,      // flags, one CSV column each
    NumberList,    // numbers, one CSV column each
    TextList,      // texts, in one CSV cell joined by "; "
    Degrees,       // a position in decimal degrees, for the text report alone
    Composite,     // a line of the text report made of several fields, one line per index
};
