#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "intake/InputWalker.h"
#include "watch/ChangeWatcher.h"
#include "watch/FileLook.h"
#include "watch/FollowProgress.h"
#include "watch/FollowSink.h"
#include "watch/TextTail.h"

class FollowJournal;
class MailCopy;

struct FollowOptions {
    std::string target;  // a folder, or a text of notifications such as a mailbox
    // What is there at the start counts as read (on a first run only, when
    // a state is kept).
    bool newOnly = false;
    WatchMethod method = WatchMethod::System;
    // How long a file must stay unchanged to count as written: an
    // attachment of the wrong size, or a text's last notification.
    std::chrono::milliseconds settleTime{1000};
    // The safety net: the folder is listed this often besides what the
    // system tells, and on every round when it tells nothing.
    std::chrono::milliseconds rescanInterval{3000};
    std::chrono::milliseconds pollInterval{250};
    // A mail still being written past this size is not waited for: it is
    // a failed input at once. A gateway's mail is a few kilobytes.
    std::uintmax_t mailSizeLimit = std::uintmax_t{16} << 20;
};

// Follows a folder of attachment files and texts of notifications, or one
// such text (a mailbox), or a Maildir, and hands each message to a sink
// once, as it arrives, complete: an attachment once it holds its 9 bytes
// (or, of any other size, once it has stayed so for the settle time), a
// notification once text follows it (or the file has settled), and the rows
// of a file of MIME mail, as the walker reads it, once it has settled, and
// of each mail appended to an mbox once the next has begun (or the file has
// settled). A Maildir's mail is one mail however its client moves and flags
// it. Runs on the caller's
// thread, without a window; the command line and the message list share it.
// Memory grows with the names taken, about 60 bytes a name.
class Follower {
public:
    enum class TargetKind { Folder, Text };

    // Why `path` cannot be followed; empty when it is a folder or a file.
    static std::string Refusal(const std::string& path);

    explicit Follower(FollowOptions options, FollowProgress progress = {},
                      FollowJournal* journal = nullptr);
    ~Follower();

    // Follows until Stop() or the sink asks to stop, or the sink cannot
    // take a message. Returns why following failed where the follower
    // failed itself (the state cannot be written); empty otherwise.
    std::string Run(FollowSink& sink);
    // From any thread, or a signal handler: Run returns within 100 ms.
    void Stop() noexcept;

    TargetKind Kind() const { return m_kind; }
    const FollowProgress& Progress() const { return m_progress; }

private:
    // What to make of files found: are they arriving, or there at a start
    // that counts them as read?
    enum class Presence { Arriving, TakenAsRead };
    enum class Look { Always, WhenChanged };

    // A file that may still be being written, and since when it looks so.
    // One there at a start that counts as read, and left as it was, is read
    // too once it has settled.
    struct Pending {
        FileLook look;
        std::chrono::steady_clock::time_point since;
        Presence presence;
        bool mail = false;  // read whole by the walker once settled
    };

    bool Stopping() const;
    std::chrono::milliseconds NextWait() const;
    void Apply(const FolderChange& change);
    void Rescan(Presence presence);
    bool ListFolder(std::vector<std::string>& names);
    void LookAt(const std::string& name, Presence presence, Look look);
    void LookAtAttachment(const std::string& name, Presence presence);
    void LookAtText(const std::string& name, Presence presence, Look look,
                    TextTail::Completeness completeness);
    void SettleDue();
    void Observe(const std::string& name, const FileLook& look, Presence presence,
                 bool mail = false);
    // How a text of the folder (or the text followed) is read.
    enum class TextKind { Notifications, Mail, Mailbox };
    TextKind KindOf(const std::string& name, const std::string& path);
    bool TakeMailRows(const std::string& name, std::vector<WalkedInput>&& rows, std::uint64_t key,
                      bool takenBefore, Presence presence);
    void LookAtMail(const std::string& name, Presence presence);
    void TakeMail(const std::string& name, Presence presence);
    void FailGrowingMail(const std::string& name, const FileLook& look);
    void Taken(const std::string& identity);
    void Forgotten(const std::string& name);
    std::string IdentityOf(std::string_view name) const;
    bool IsFollowedName(std::string_view name) const;
    bool ListMaildir(std::vector<std::string>& names);
    bool WatchTarget();
    std::string PathOf(std::string_view name) const;
    WalkedInput WalkAttachment(const std::string& path);
    void TakeAttachment(const std::string& name, WalkedInput walked, Presence presence);
    bool TakeNotification(const std::string& name, FileNotification&& notification,
                          std::uint64_t key, bool takenBefore, Presence presence);
    bool Give(WalkedInput walked);

    FollowOptions m_options;
    TargetKind m_kind = TargetKind::Folder;
    std::string m_folder;    // the folder watched and listed
    std::string m_textName;  // for a followed text, its name in that folder
    FollowProgress m_progress;
    FollowJournal* m_journal;
    std::unique_ptr<ChangeWatcher> m_watcher;
    std::istringstream m_noInput;
    InputWalker m_walker;
    FollowSink* m_sink = nullptr;
    std::atomic<bool> m_stop{false};
    bool m_failed = false;
    std::string m_error;
    FolderChanges m_changes;
    std::map<std::string, Pending> m_pending;
    std::map<std::string, std::string> m_textErrors;  // the last said, by text
    std::set<std::string> m_mailboxes;      // texts read mail by mail
    std::set<std::string> m_textsLookedAt;  // texts of the state looked at for mail
    std::unique_ptr<MailCopy> m_copy;
    bool m_maildir = false;
    std::uint32_t m_round = 0;
    bool m_watching = false;
    bool m_gone = false;
    std::chrono::steady_clock::time_point m_nextRescan;
};
