#pragma once

#include <string_view>

// Negative, zero or positive as `a` comes before, with or after `b` in
// natural order: runs of digits compare by their value ("_9" before "_10",
// "007" as "7"), other bytes by their value.
int CompareNaturally(std::string_view a, std::string_view b);
