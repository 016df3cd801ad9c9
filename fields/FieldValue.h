#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// One value as a field table reads it from a decoded message. It only points
// at texts, which the message (or a literal) holds.
struct FieldValue {
    std::int64_t number = 0;  // Number, Flag, a coordinate's value, a position's latitude
    std::int64_t other = 0;   // a position's longitude
    double real = 0.0;
    std::string_view text;
    bool null = false;  // an optional text that is not there

    static FieldValue Number(std::int64_t number) { return {number}; }
    static FieldValue Real(double real) { return {0, 0, real}; }
    static FieldValue Text(std::string_view text) { return {0, 0, 0.0, text}; }
    static FieldValue Null() { return {0, 0, 0.0, {}, true}; }
    static FieldValue Position(std::int64_t latitude, std::int64_t longitude) {
        return {latitude, longitude};
    }

    // A member of a decoded message's fields; `index` picks an element of a list.
    static FieldValue Of(std::int32_t value, std::size_t) { return Number(value); }
    static FieldValue Of(std::uint32_t value, std::size_t) { return Number(value); }
    static FieldValue Of(double value, std::size_t) { return Real(value); }
    static FieldValue Of(const std::string& value, std::size_t) { return Text(value); }
    template <typename Value, std::size_t Count>
    static FieldValue Of(const std::array<Value, Count>& values, std::size_t index) {
        return Of(values[index], 0);
    }
};

// What the text report and the Status column say for a flag.
constexpr std::string_view FlagWord(std::int64_t flag) { return flag != 0 ? "yes" : "no"; }
