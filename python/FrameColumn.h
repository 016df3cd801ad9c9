#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// What a DataFrame column holds, and so its pandas type: Int64, boolean,
// float64 (NaN for none), category, string, and UTC timestamps.
enum class FrameType : std::uint8_t { Integer, Flag, Real, Category, Text, Time };

// One column of a frame, named as the CSV header names it.
struct FrameColumn {
    std::string name;
    FrameType type;
    std::span<const std::string_view> categories = {};  // a Category's, in order
};
