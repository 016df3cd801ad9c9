#pragma once

#include <string_view>

// One keyboard shortcut of a window: the keys in their portable text form
// ("Ctrl+Shift+C") and the command number they send.
struct AcceleratorEntry {
    std::string_view keys;
    int commandId;
};
