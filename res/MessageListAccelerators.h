#pragma once

#include "framework/AcceleratorTable.h"
#include "res/MessageListIds.h"
#include "res/ShellIds.h"

// The message list's keyboard shortcuts: the main window's for opening,
// F6 back to the main window, Ctrl+F to the filter, and Ctrl+1 to Ctrl+8 to
// sort by a column (again to turn the order), as a click on its heading does.
inline constexpr AcceleratorEntry kMessageListAccelerators[] = {
    {"Ctrl+O", ID_OPEN_MESSAGES},
    {"Ctrl+Shift+O", ID_OPEN_FOLDER},
    {"F6", ID_OTHER_WINDOW},
    {"Ctrl+F", ID_FOCUS_FILTER},
    {"Ctrl+1", ID_SORT_FIRST},
    {"Ctrl+2", ID_SORT_FIRST + 1},
    {"Ctrl+3", ID_SORT_FIRST + 2},
    {"Ctrl+4", ID_SORT_FIRST + 3},
    {"Ctrl+5", ID_SORT_FIRST + 4},
    {"Ctrl+6", ID_SORT_FIRST + 5},
    {"Ctrl+7", ID_SORT_FIRST + 6},
    {"Ctrl+8", ID_SORT_FIRST + 7},
};
