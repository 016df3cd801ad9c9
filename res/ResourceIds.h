#pragma once

// Numbers of the string-table entries.
enum StringId : int {
    IDS_ABOUTBOX = 101,          // the system-menu item that opens the About box
    IDS_LATITUDE_PROMPT = 102,   // shown when a typed latitude does not read
    IDS_LONGITUDE_PROMPT = 103,  // shown when a typed longitude does not read
    IDS_VERSION_TEXT = 104,      // the window caption and the About box text
    IDS_ONLY_LOCAL_FILES = 106,   // shown when a link that is no local file is dropped
    IDS_OPEN_ITEM = 107,          // the window-menu item that opens files in the message list
    IDS_OPEN_FILTER = 108,        // the kinds of file "Open..." offers
    IDS_READING_PROGRESS = 110,   // the list's status line while it reads
    IDS_LIST_SUMMARY = 111,       // the list's status line once it has read everything
    IDS_READING_STOPPED = 112,    // the list's status line after the operator stopped the reading
    IDS_EXPORTED = 113,           // the list's status line after an export
    IDS_CANNOT_WRITE = 114,       // shown when an export file cannot be written
    IDS_OPEN_FOLDER_ITEM = 115,   // the window-menu item that opens a folder in the message list
    IDS_ROWS_SHOWN = 116,         // the list's status line while its filter holds rows back
    IDS_READING_IN_FILE = 117,    // the list's status line while it reads a long text
    IDS_EXPORTING = 118,          // the list's status line while it exports
    IDS_EXPORTED_MAP = 119,       // the list's status line after an export to a map
    IDS_EXPORT_STOPPED = 120,     // the list's status line after the operator stopped an export
    IDS_NOT_EXPORTED = 121,       // the list's status line after an export that failed
    IDS_NO_ROWS_SELECTED = 122,   // shown when the selected rows are to be exported and none is
    IDS_NO_MESSAGE_IN_ROW = 123,  // the list's status line when the current row has no message
    IDS_NO_ROWS_SHOWN = 124,      // shown when an export is asked of a list that shows no row
    IDS_FOLLOWING = 125,          // the list's status line while it follows a folder or a text
    IDS_FOLLOWED_FOLDER_GONE = 126,  // ... once the folder followed has gone
    IDS_FOLLOWED_FILE_GONE = 127,    // ... once the text followed has gone
    IDS_FOLLOW_ONE_INPUT = 128,   // why a list opened with several inputs cannot follow
    IDS_FOLLOW_NOTHING = 129,     // why a list opened with nothing cannot follow
    IDS_FOLLOW_ONE_MESSAGE = 130,  // why an attachment file or a payload cannot be followed
    IDS_FOLLOW_STOPPED = 131,     // the list's status line once following stopped
    IDS_FOLLOW_TIP = 132,         // the tooltip of the Follow check box
};

// Numbers of the dialog templates.
enum DialogId : int {
    IDD_ABOUTBOX = 100,        // the About box
    IDD_ZEB3_DECODE = 102,     // the ZEB-3 report page
    IDD_MAIN = 129,            // the main window
    IDD_ZEB1_DECODE = 130,     // the ZEB-1 page
    IDD_BGAN_STATUS = 132,     // the BGAN status page
    IDD_INVALID_MESSAGE = 133, // the invalid-message page
    IDD_MESSAGE_LIST = 134,    // the message list beside the main window
};

// The application icon.
inline constexpr int IDR_MAINFRAME = 128;
