#pragma once

// Control numbers of the main window (template 129).
enum MainDialogControlId : int {
    IDC_PAYLOAD = 1000,
    IDC_CLEAR = 1005,
    IDC_TIME = 1051,
    IDC_ESN = 1052,
    IDC_TIME_LABEL = 1053,
    IDC_ESN_LABEL = 1054,
    IDC_RESULT_TABS = 1058,
};

// Control numbers of the About box (template 100).
enum AboutBoxControlId : int {
    IDC_VERSION_TEXT = 1059,
};

// The main window's keyboard commands.
enum MainCommandId : int {
    ID_COPY_REPORT = 32771,  // copies the shown message as a text report
    ID_OPEN_MESSAGES = 32772,  // opens files in the message list
    ID_OPEN_FOLDER = 32790,    // opens a folder in the message list
    ID_OTHER_WINDOW = 32791,   // F6: from the main window to the message list and back
};

// The main window's own system-menu items: the About box, and "Open...",
// "Open folder..." and the last inputs opened for the message list; the
// list's window menu holds the same opening items.
inline constexpr unsigned IDM_ABOUTBOX = 0x0010;
inline constexpr unsigned IDM_OPEN_MESSAGES = 0x0020;
inline constexpr unsigned IDM_OPEN_FOLDER = 0x0030;
inline constexpr unsigned IDM_RECENT_FIRST = 0x0100;  // the latest; each older one 0x10 further
inline constexpr unsigned IDM_RECENT_COUNT = 8;
