#pragma once

#include <functional>
#include <string>
#include <string_view>

// Reads one JSON object (valid UTF-8, as the JSON report writes it) and hands
// each value on with its path of keys joined by dots, list elements numbered
// from 0; a list of texts comes as one text, its items joined by "; "
// (nothing for a list of empty texts). Numbers keep their digits as written.
class CsvFlattener {
public:
    enum class ValueType { Text, Number, Flag, Null };
    struct Value {
        std::string_view path;
        std::string_view text;  // the text, the number's digits, "true" or "false"
        ValueType type;
    };
    using Sink = std::function<void(const Value&)>;

    // False for text that is no JSON object.
    static bool Flatten(std::string_view json, const Sink& sink);
};
