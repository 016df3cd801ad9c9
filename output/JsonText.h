#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// JSON's values written straight into a line: texts quoted and escaped as
// RapidJSON's writer escapes them, numbers in their shortest exact digits.
class JsonText {
public:
    // Bytes that are no UTF-8 (texts from outside need not be) become U+FFFD,
    // so that one input cannot spoil the line.
    static void AppendString(std::string& out, std::string_view text);
    static void AppendNumber(std::string& out, std::int64_t number);
    // As RapidJSON writes a double: "0.0", "12.5", "1e21".
    static void AppendReal(std::string& out, double real);
};
