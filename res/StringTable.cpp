#include "res/StringTable.h"

#include <array>
#include <utility>

#include "res/ResourceIds.h"

namespace {

constexpr std::array<std::pair<int, std::string_view>, 12> kEntries{{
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
}};

}  // namespace

std::string_view StringTable::Load(int id) {
    for (const auto& [number, text] : kEntries)
        if (number == id) return text;
    return {};
}
