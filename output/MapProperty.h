#pragma once

#include <string>

// One property of a point on a map: a key and its value, in the order the
// writers list them.
struct MapProperty {
    enum class Type { Text, OutsideText, Number, Flag, Null };
    const char* key = "";
    Type type = Type::Null;
    std::string value;  // a text, or a number's digits, or "1" / "0" for a flag
};
