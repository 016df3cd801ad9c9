#pragma once

// Control numbers of the message list window (template 134).
enum MessageListControlId : int {
    IDC_MESSAGE_LIST = 1200,
    IDC_LIST_STATUS = 1201,
    IDC_EXPORT = 1202,
    IDC_EXPORT_SELECTED_ONLY = 1203,
    IDC_LIST_FILTER = 1204,
    IDC_LIST_PROGRESS = 1205,
    IDC_STOP_WORK = 1206,  // stops the reading or the export under way
    IDC_FOLLOW = 1207,     // follows the folder or text the list was opened with (Alt+F)
};

// The message list's keyboard commands.
enum MessageListCommandId : int {
    ID_SORT_FIRST = 32800,  // Ctrl+1 .. Ctrl+8: sort by that column; again turns the order
    ID_SORT_LAST = 32807,
    ID_FOCUS_FILTER = 32810,  // Ctrl+F
};
