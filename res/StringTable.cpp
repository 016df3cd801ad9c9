#include "res/StringTable.h"

#include <array>
#include <utility>

#include "res/ResourceIds.h"

namespace {

constexpr std::array<std::pair<int, std::string_view>, 30> kEntries{{
    {IDS_ABOUTBOX, "&About Zeb4Decode..."},
    {IDS_LATITUDE_PROMPT, "Please enter Latitude in the form dd-mm-fffN or dd-mmm-fffS"},
    {IDS_LONGITUDE_PROMPT, "Please enter Longitude in the form ddd-mm-fffE or ddd-mmm-fffW"},
    {IDS_VERSION_TEXT, "ZebDecode v3.1.0"},
    {IDS_ONLY_LOCAL_FILES, "Only a file on this computer can be dropped, not a link."},
    {IDS_OPEN_ITEM, "&Open..."},
    {IDS_OPEN_FILTER, "Attachment files (*.sbd)|*.sbd|Notification texts (*.txt)|*.txt|All files (*)|*||"},
    {IDS_READING_PROGRESS, "Reading... %s of %s files"},
    {IDS_LIST_SUMMARY, "Rows: %s   Messages: %s   Not read: %s"},
    {IDS_READING_STOPPED, "Stopped after %s of %s files.   Rows: %s   Messages: %s   Not read: %s"},
    {IDS_EXPORTED, "Exported %s rows to \"%s\"."},
    {IDS_CANNOT_WRITE, "Cannot write \"%s\": %s"},
    {IDS_OPEN_FOLDER_ITEM, "Open &folder..."},
    {IDS_ROWS_SHOWN, "%s of %s rows shown"},
    {IDS_READING_IN_FILE, "Reading... %s of %s files; %s of %s of this file"},
    {IDS_EXPORTING, "Exporting... %s of %s rows to \"%s\""},
    {IDS_EXPORTED_MAP, "Exported %s to \"%s\" from %s rows."},
    {IDS_EXPORT_STOPPED, "Export stopped: \"%s\" is as it was."},
    {IDS_NOT_EXPORTED, "Nothing was exported: \"%s\" is as it was (%s)."},
    {IDS_NO_ROWS_SELECTED,
     "No row is selected. Select the rows to export, or untick \"Export the selected rows only\"."},
    {IDS_NO_ROWS_SHOWN, "The list shows no row, so there is nothing to export."},
    {IDS_NO_MESSAGE_IN_ROW, "%s has no message (%s); the main window still shows the one before."},
    {IDS_FOLLOWING, "Following \"%s\": %s since %s."},
    {IDS_FOLLOWED_FOLDER_GONE,
     "The folder \"%s\" is gone; the rows stay, and following goes on once it is back. %s since %s."},
    {IDS_FOLLOWED_FILE_GONE,
     "The file \"%s\" is gone; the rows stay, and following goes on once it is back. %s since %s."},
    {IDS_FOLLOW_ONE_INPUT, "Only one folder or one text of notifications can be followed; the list was opened "
                           "with %s inputs."},
    {IDS_FOLLOW_NOTHING, "Open a folder or a text of notifications, then tick Follow to follow it."},
    {IDS_FOLLOW_ONE_MESSAGE,
     "%s holds one message; Follow takes a folder or a text of notifications, such as a mailbox."},
    {IDS_FOLLOW_STOPPED, "Following \"%s\" stopped."},
    {IDS_FOLLOW_TIP, "Lists each message as it arrives in the folder or the text of notifications the list was "
                     "opened with (Alt+F)"},
}};

}  // namespace

// The view points to a string literal, so it stays valid for the whole run; a number that is not
// in the table, such as 105, gives an empty view.
std::string_view StringTable::Load(int id) {
    for (const auto& [number, text] : kEntries)
        if (number == id) return text;
    return {};
}
