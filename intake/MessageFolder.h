#pragma once

#include <string>
#include <string_view>
#include <vector>

// The files of a folder that hold messages: attachment files (".sbd") and
// texts of notifications (".txt", ".eml", ".mbox"), in any letter case, in
// natural name order ("_9.sbd" before "_10.sbd"). Folders inside it are not
// looked into, but for a Maildir (a folder with "cur" and "new" in it), whose
// mails in both, each a file of its own, are its files, in natural name order
// (a Maildir's names begin with the time of delivery). The command line and
// the window's message list read a folder alike.
class MessageFolder {
public:
    struct Listing {
        std::vector<std::string> paths;  // the folder's path, a separator and the name
        std::string error;               // why there are none: unreadable, or holds none
    };

    // An argument that names a folder: no payload and no attachment name (a
    // folder named so is refused as an attachment), but a folder.
    static bool IsFolderArgument(std::string_view input);

    static bool IsNotificationFileName(std::string_view name);

    static Listing List(const std::string& folder);

    static bool IsMaildir(const std::string& folder);

    // How a file of a folder is named, in a listing and by the follower
    // alike: the folder, a '/' unless it ends in a separator, the name.
    static std::string PathIn(std::string_view folder, std::string_view name);

private:
    static Listing ListMaildir(const std::string& folder);
};
