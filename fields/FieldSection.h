#pragma once

#include <string_view>

#include "fields/FieldRow.h"

// A section of a family's page: a group of its fields that a message carries
// or not as a whole, as the page enables its control groups.
struct FieldSection {
    // The text report's heading of the section; the lines of an untitled
    // section follow the lines before them, lined up with them.
    std::string_view title;
    FieldCondition shown = nullptr;  // whether a message carries it; none for always
};
