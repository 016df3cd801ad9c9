#pragma once

// Numbers of the string-table entries.
enum StringId : int {
    IDS_ABOUTBOX = 101,          // the system-menu item that opens the About box
    IDS_LATITUDE_PROMPT = 102,   // shown when a typed latitude does not read
    IDS_LONGITUDE_PROMPT = 103,  // shown when a typed longitude does not read
    IDS_VERSION_TEXT = 104,      // the window caption and the About box text
};
