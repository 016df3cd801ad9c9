/*
 * Decides whether an argument names a folder and lists the message files in it as paths in a
 * repeatable order. The listing first asks whether the folder is a Maildir: if so, files come from
 * its two subfolders whatever their suffix, otherwise entries are chosen by their name. A listing
 * carries either paths or an error, never both, so a failure part way through drops the names
 * gathered so far.
 */
#include "intake/MessageFolder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "intake/InputEcho.h"
#include "intake/InputResolver.h"
#include "intake/NaturalOrder.h"
#include "geo/TextTrim.h"
#include "intake/AttachmentFile.h"
#include "intake/SystemFile.h"

namespace {

constexpr std::string_view kNotificationSuffixes[] = {".txt", ".eml", ".mbox"};

#ifdef _WIN32
constexpr std::string_view kSeparators = "/\\";
#else
constexpr std::string_view kSeparators = "/";
#endif

// Only `name` is lowered, so `suffix` has to be given in lower case: "A.TXT" ends in ".txt", but
// nothing would match ".TXT".
bool EndsWithNoCase(std::string_view name, std::string_view suffix) {
    if (name.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(),
                      name.end() - static_cast<std::ptrdiff_t>(suffix.size()), [](char a, char b) {
                          return a == std::tolower(static_cast<unsigned char>(b));
                      });
}

constexpr std::string_view kMaildirFolders[] = {"new", "cur"};

void SortNaturally(std::vector<std::string>& names) {
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int order = CompareNaturally(a, b);
        // "007.txt" and "7.txt" are equal in natural order, so their bytes decide and "007.txt"
        // comes first. Without this their order could vary, as std::sort is not stable and a
        // directory is read in no fixed order.
        return order != 0 ? order < 0 : a < b;
    });
}

bool IsMessageFileName(std::string_view name) {
    return IsAttachmentFileName(name) || MessageFolder::IsNotificationFileName(name);
}

}  // namespace

std::string MessageFolder::PathIn(std::string_view folder, std::string_view name) {
    std::string path(folder);
    // The empty test has to come first, since back() on an empty string is undefined.
    if (path.empty() || kSeparators.find(path.back()) == std::string_view::npos) path += '/';
    return path.append(name);
}

bool MessageFolder::IsFolderArgument(std::string_view input) {
    // These tests win over the file system: an argument that reads as a payload is not taken for a
    // folder even where a folder of that name exists.
    if (input.empty() || input == InputResolver::kStandardInput || IsAttachmentFileName(input) ||
        InputResolver::PayloadFromArgument(input))
        return false;
    std::error_code error;
    const std::filesystem::path path = PathFromUtf8(std::string(input), error);
    return !error && std::filesystem::is_directory(path, error);
}

bool MessageFolder::IsNotificationFileName(std::string_view name) {
    return std::any_of(std::begin(kNotificationSuffixes), std::end(kNotificationSuffixes),
                       [name](std::string_view suffix) { return EndsWithNoCase(name, suffix); });
}

MessageFolder::Listing MessageFolder::List(const std::string& folder) {
    if (IsMaildir(folder)) return ListMaildir(folder);
    Listing listing;
    std::error_code error;
    std::vector<std::string> names;
    std::filesystem::directory_iterator entries(PathFromUtf8(folder, error), error);
    // A failed step sets `error` and ends the loop instead of throwing, so the loop's end alone
    // does not mean that the folder was read whole; `error` is tested after it.
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const auto name = entries->path().filename().u8string();
        // u8string() holds char8_t in C++20, which does not convert to std::string, so the bytes
        // are copied over.
        std::string text(name.begin(), name.end());
        if (IsMessageFileName(text)) names.push_back(std::move(text));
    }
    if (error) {
        listing.error = std::string(TrimWhiteSpace(AttachmentErrorMessage(
            AttachmentFault::CannotOpen, InputEcho::Shown(folder), error.message())));
        return listing;
    }
    if (names.empty()) {
        listing.error = "Folder \"" + InputEcho::Shown(folder) +
                        "\" holds no attachment file (\".sbd\") and no notification text (\".txt\", "
                        "\".eml\", \".mbox\")";
        return listing;
    }
    SortNaturally(names);
    for (const std::string& name : names) listing.paths.push_back(MessageFolder::PathIn(folder, name));
    return listing;
}

bool MessageFolder::IsMaildir(const std::string& folder) {
    std::error_code error;
    const std::filesystem::path path = PathFromUtf8(folder, error);
    if (error) return false;
    return std::all_of(std::begin(kMaildirFolders), std::end(kMaildirFolders),
                       [&path](std::string_view sub) {
                           // Each subfolder has its own error code: one that is missing or cannot
                           // be examined counts as no directory, and the folder is then listed as
                           // an ordinary one.
                           std::error_code subError;
                           return std::filesystem::is_directory(path / sub, subError);
                       });
}

// Every file of "new" and "cur" is a mail; "tmp" holds mails still being
// delivered, and names that begin with a dot are no mail.
MessageFolder::Listing MessageFolder::ListMaildir(const std::string& folder) {
    Listing listing;
    std::vector<std::pair<std::string, std::string>> mails;  // name, path
    for (const std::string_view sub : kMaildirFolders) {
        const std::string subFolder = MessageFolder::PathIn(folder, std::string(sub));
        std::error_code error;
        std::filesystem::directory_iterator entries(PathFromUtf8(subFolder, error), error);
        for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
            const auto name = entries->path().filename().u8string();
            std::string text(name.begin(), name.end());
            std::error_code typeError;
            // An entry whose type cannot be read does not count as a regular file; it is passed
            // over without failing the listing.
            if (text.starts_with('.') || !entries->is_regular_file(typeError)) continue;
            mails.emplace_back(text, MessageFolder::PathIn(subFolder, text));
        }
        if (error) {
            // One unreadable subfolder fails the whole listing, even when the other has already
            // given mails.
            listing.error = std::string(TrimWhiteSpace(AttachmentErrorMessage(
                AttachmentFault::CannotOpen, InputEcho::Shown(subFolder), error.message())));
            return listing;
        }
    }
    if (mails.empty()) {
        listing.error = "Maildir \"" + InputEcho::Shown(folder) + "\" holds no mail in \"new\" or \"cur\"";
        return listing;
    }
    // Sorted by name over both subfolders; sorting by path would put all of "cur" before "new".
    // Where names tie, the pair compares the name's bytes and then the path, so a name found in
    // both gives the one in "cur" first.
    std::sort(mails.begin(), mails.end(), [](const auto& a, const auto& b) {
        const int order = CompareNaturally(a.first, b.first);
        return order != 0 ? order < 0 : a < b;
    });
    for (auto& mail : mails) listing.paths.push_back(std::move(mail.second));
    return listing;
}
