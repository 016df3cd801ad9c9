/*
 * Keeps a short list of opened inputs in one profile value, and turns it into menu items and back
 * into paths. Every public function loads the value afresh instead of caching it, so all windows
 * see the latest list. AppendOpeningItems and FromCommand must agree on one numbering: an item's
 * command is IDM_RECENT_FIRST plus 0x10 times its index.
 */
#include "shell/RecentInputs.h"

#include <algorithm>
#include <filesystem>

#include "framework/CMenu.h"
#include "framework/CWinApp.h"
#include "report/Utf8Text.h"
#include "res/ResourceIds.h"
#include "res/ShellIds.h"
#include "res/StringTable.h"

namespace {

constexpr const char* kSection = "MessageList";
constexpr const char* kEntry = "Recent";

// One value, the paths separated by NUL, which no path holds: one read and
// one write of the profile for a whole list.
void Save(const std::vector<std::string>& inputs) {
    std::string value;
    for (const std::string& input : inputs) value.append(input).push_back('\0');
    CWinApp::WriteProfileString(kSection, kEntry, value);
}

// A path as a menu shows it: plain text, its "&" no mnemonic, no control
// character drawn.
std::string MenuText(unsigned index, const std::string& path) {
    std::string shown;
    for (const char c : Utf8Text::EscapeControls(path)) {
        // A doubled "&" is drawn as one: "R&D" is passed on as "R&&D" and reads "R&D" in the menu.
        if (c == '&') shown += '&';
        shown += c;
    }
    return "&" + std::to_string(index + 1) + " " + shown;
}

}  // namespace

std::vector<std::string> RecentInputs::Load() {
    const std::string value = CWinApp::GetProfileString(kSection, kEntry);
    std::vector<std::string> inputs;
    for (std::size_t start = 0; start < value.size() && inputs.size() < kCount;) {
        const std::size_t end = std::min(value.find('\0', start), value.size());
        std::string input = value.substr(start, end - start);
        // Empty pieces and repeats are dropped while loading, so a profile value edited by hand
        // still gives distinct paths, at most kCount of them.
        if (!input.empty() && std::find(inputs.begin(), inputs.end(), input) == inputs.end())
            inputs.push_back(std::move(input));
        start = end + 1;
    }
    return inputs;
}

void RecentInputs::Record(const std::vector<std::string>& paths) {
    if (paths.empty()) return;
    // For several paths given as bare names the parent is empty, and nothing is recorded.
    std::string input = paths.size() == 1 ? paths.front()
                                          : std::filesystem::path(paths.front()).parent_path().string();
    if (input.empty()) return;
    std::vector<std::string> inputs = Load();
    // Erasing first moves an input opened again to the front instead of listing it twice.
    std::erase(inputs, input);
    inputs.insert(inputs.begin(), std::move(input));
    if (inputs.size() > kCount) inputs.resize(kCount);
    Save(inputs);
}

std::string RecentInputs::LastFolder() {
    for (const std::string& input : Load()) {
        // The error code overload makes a path that has gone away, or a drive that fails, answer
        // false instead of throwing; the next input is then tried.
        std::error_code error;
        const std::filesystem::path path(input);
        if (std::filesystem::is_directory(path, error)) return input;
        if (std::filesystem::is_directory(path.parent_path(), error)) return path.parent_path().string();
    }
    return {};
}

void RecentInputs::AppendOpeningItems(CMenu& menu) {
    menu.AppendItem(IDM_OPEN_MESSAGES, std::string(StringTable::Load(IDS_OPEN_ITEM)));
    menu.AppendItem(IDM_OPEN_FOLDER, std::string(StringTable::Load(IDS_OPEN_FOLDER_ITEM)));
    const std::vector<std::string> inputs = Load();
    for (unsigned index = 0; index < inputs.size(); ++index)
        menu.AppendItem(IDM_RECENT_FIRST + 0x10 * index, MenuText(index, inputs[index]));
}

std::optional<std::string> RecentInputs::FromCommand(unsigned id) {
    // Windows uses the low four bits of a system command itself, which is why items lie 0x10 apart
    // and the bits are masked off here.
    const unsigned command = id & 0xFFF0u;
    if (command < IDM_RECENT_FIRST || command >= IDM_RECENT_FIRST + 0x10 * kCount) return std::nullopt;
    const std::vector<std::string> inputs = Load();
    const unsigned index = (command - IDM_RECENT_FIRST) / 0x10;
    // The list may have changed since the menu was built, so the index is checked against the list
    // as it is now.
    if (index >= inputs.size()) return std::nullopt;
    return inputs[index];
}
