#include "res/StringTable.h"

#include <array>
#include <utility>

#include "res/ResourceIds.h"

namespace {

constexpr std::array<std::pair<int, std::string_view>, 6> kEntries{{
    {IDS_ABOUTBOX, "&About Zeb4Decode..."},
    {IDS_LATITUDE_PROMPT, "Please enter Latitude in the form dd-mm-fffN or dd-mmm-fffS"},
    {IDS_LONGITUDE_PROMPT, "Please enter Longitude in the form ddd-mm-fffE or ddd-mmm-fffW"},
    {IDS_VERSION_TEXT, "ZebDecode v3.1.0"},
    {IDS_ONE_FILE_AT_A_TIME, "Please drop one file at a time."},
    {IDS_ONLY_LOCAL_FILES, "Only a file on this computer can be dropped, not a link."},
}};

}  // namespace

std::string_view StringTable::Load(int id) {
    for (const auto& [number, text] : kEntries)
        if (number == id) return text;
    return {};
}
