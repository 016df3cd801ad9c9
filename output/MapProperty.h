#pragma once

#include <string>
#include <string_view>

// One property of a point on a map: a key and its value, in the order the
// writers list them.
struct MapProperty {
    enum class Type { Text, OutsideText, Number, Flag, Null };
    std::string_view key;  // a literal or a field table's key
    Type type = Type::Null;
    std::string value;  // a text, or a number's digits, or "1" / "0" for a flag
};
