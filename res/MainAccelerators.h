#pragma once

#include "framework/AcceleratorTable.h"
#include "res/ShellIds.h"

// The main window's keyboard shortcuts. Ctrl+C stays the edits' own copy.
inline constexpr AcceleratorEntry kMainAccelerators[] = {
    {"Ctrl+Shift+C", ID_COPY_REPORT},
    {"Ctrl+O", ID_OPEN_MESSAGES},
    {"Ctrl+Shift+O", ID_OPEN_FOLDER},
    {"F6", ID_OTHER_WINDOW},
};
