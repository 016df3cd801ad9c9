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
};

// The main window's own system-menu item, which opens the About box.
inline constexpr unsigned IDM_ABOUTBOX = 0x0010;
