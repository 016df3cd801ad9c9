#pragma once

#include <string_view>

// The program's string table. Plain data, so that the window and the
// command-line decoder show the very same texts.
class StringTable {
public:
    // The text of entry `id`; empty when there is no such entry.
    static std::string_view Load(int id);
};
