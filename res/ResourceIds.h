#pragma once

// Numbers of the string-table entries.
enum StringId : int {
    IDS_ABOUTBOX = 101,          // the system-menu item that opens the About box
    IDS_LATITUDE_PROMPT = 102,   // shown when a typed latitude does not read
    IDS_LONGITUDE_PROMPT = 103,  // shown when a typed longitude does not read
    IDS_VERSION_TEXT = 104,      // the window caption and the About box text
    IDS_ONE_FILE_AT_A_TIME = 105, // shown when several files are dropped on the window
    IDS_ONLY_LOCAL_FILES = 106,   // shown when a link that is no local file is dropped
};

// Numbers of the dialog templates.
enum DialogId : int {
    IDD_ABOUTBOX = 100,        // the About box
    IDD_ZEB3_DECODE = 102,     // the ZEB-3 report page
    IDD_MAIN = 129,            // the main window
    IDD_ZEB1_DECODE = 130,     // the ZEB-1 page
    IDD_BGAN_STATUS = 132,     // the BGAN status page
    IDD_INVALID_MESSAGE = 133, // the invalid-message page
};

// The application icon.
inline constexpr int IDR_MAINFRAME = 128;
