#pragma once

// Control numbers of the message list window (template 134).
enum MessageListControlId : int {
    IDC_MESSAGE_LIST = 1200,
    IDC_LIST_STATUS = 1201,
    IDC_EXPORT = 1202,
    IDC_EXPORT_SELECTED_ONLY = 1203,
};
