#pragma once

#include <optional>
#include <string>
#include <vector>

class CMenu;

// The folders and files the message list was last opened with, the latest
// first, kept in the program's profile beside the list's size, so that the
// window menus offer them again and the file dialogs open where the last
// opening was.
class RecentInputs {
public:
    static constexpr unsigned kCount = 8;

    static std::vector<std::string> Load();
    // One path is kept as it is; several, as the folder of the first.
    static void Record(const std::vector<std::string>& paths);
    // The folder the file dialogs open in; empty for none.
    static std::string LastFolder();
    // Appends "Open...", "Open folder..." and the recent inputs to a window menu.
    static void AppendOpeningItems(CMenu& menu);
    // The input of a recent item's system command, if it is one.
    static std::optional<std::string> FromCommand(unsigned id);
};
