#include "watch/Follower.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <system_error>

#include "decode/Payload.h"
#include "intake/AttachmentFile.h"
#include "intake/InputEcho.h"
#include "intake/InputResolver.h"
#include "intake/MailFile.h"
#include "intake/MessageFolder.h"
#include "intake/NaturalOrder.h"
#include "intake/SystemFile.h"
#include "watch/FollowJournal.h"
#include "watch/MailCopy.h"
#include "watch/MailboxTail.h"

namespace {

using Clock = std::chrono::steady_clock;

// Stop() and the sink's wish to stop are heard at least this often.
constexpr std::chrono::milliseconds kLongestWait{50};
// A listing that takes long (a million files) is made less often: the next
// one comes no sooner than this many times as long as it took.
constexpr int kListingsApart = 10;

bool IsMessageName(std::string_view name) {
    return IsAttachmentFileName(name) || MessageFolder::IsNotificationFileName(name);
}

// A Maildir's mails lie in "new" and "cur"; "tmp" holds those still being
// delivered, and names that begin with a dot are no mail.
constexpr std::string_view kMaildirFolders[] = {"new", "cur"};

bool IsMaildirMailName(std::string_view name) {
    const auto slash = name.find('/');
    if (slash == std::string_view::npos) return false;
    const std::string_view folder = name.substr(0, slash);
    const std::string_view file = name.substr(slash + 1);
    return std::find(std::begin(kMaildirFolders), std::end(kMaildirFolders), folder) !=
               std::end(kMaildirFolders) &&
           !file.empty() && !file.starts_with('.') && file.find('/') == std::string_view::npos;
}

// Hands what a walk gives on to the follower's sink, and stops the walk,
// inside a mail too, as the follower stops.
class ForwardedRows : public InputWalkerSink {
public:
    ForwardedRows(std::function<bool(WalkedInput)> give, std::function<bool()> stopping)
        : m_give(std::move(give)), m_stopping(std::move(stopping)) {}
    void Take(WalkedInput walked) override {
        if (!m_refused) m_refused = !m_give(std::move(walked));
    }
    bool StopRequested() const override { return m_refused || m_stopping(); }

private:
    std::function<bool(WalkedInput)> m_give;
    std::function<bool()> m_stopping;
    bool m_refused = false;
};

std::string Utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// Collects the one message that walking one attachment file gives.
class OneInput : public InputWalkerSink {
public:
    void Take(WalkedInput walked) override { m_walked = std::move(walked); }
    WalkedInput m_walked;
};

WalkedInput NotificationInput(FileNotification&& notification) {
    WalkedInput walked;
    walked.input = std::move(notification.inputName);
    walked.source = "notification " + std::to_string(notification.number);
    walked.imei = std::move(notification.imei);
    walked.momsn = std::move(notification.momsn);
    walked.resolution = std::move(notification.resolution);
    return walked;
}

}  // namespace

std::string Follower::Refusal(const std::string& path) {
    const std::string shown = InputEcho::Quoted(path);
    if (path.empty()) return "--follow needs a folder or a text of notifications";
    if (path == InputResolver::kStandardInput)
        return "standard input cannot be followed; give a folder or a text of notifications";
    if (InputResolver::PayloadFromArgument(path))
        return shown + " is a payload; --follow takes a folder or a text of notifications";
    std::error_code error;
    const std::filesystem::path file = PathFromUtf8(path, error);
    const std::filesystem::file_status status =
        error ? std::filesystem::file_status{} : std::filesystem::status(file, error);
    if (error) return "cannot follow " + shown + ": " + error.message();
    if (std::filesystem::is_directory(status)) return {};
    if (!std::filesystem::is_regular_file(status))
        return "cannot follow " + shown + ": Not a regular file";
    if (IsAttachmentFileName(path))
        return shown + " is an attachment file, which holds one message; follow the folder it "
                       "lies in";
    return {};
}

Follower::Follower(FollowOptions options, FollowProgress progress, FollowJournal* journal)
    : m_options(std::move(options)),
      m_progress(std::move(progress)),
      m_journal(journal),
      m_watcher(ChangeWatcher::Make(m_options.method)),
      m_walker(m_noInput),
      m_copy(std::make_unique<MailCopy>()) {
    std::error_code error;
    const std::filesystem::path target = PathFromUtf8(m_options.target, error);
    if (!error && !std::filesystem::is_directory(target, error)) {
        m_kind = TargetKind::Text;
        const std::filesystem::path parent = target.parent_path();
        m_folder = parent.empty() ? std::string(".") : Utf8(parent);
        m_textName = Utf8(target.filename());
    } else {
        m_folder = m_options.target;
        m_maildir = MessageFolder::IsMaildir(m_folder);
    }
}

Follower::~Follower() = default;

void Follower::Stop() noexcept {
    m_stop.store(true);
    m_watcher->Wake();
}

bool Follower::Stopping() const {
    return m_failed || !m_error.empty() || m_stop.load() || m_sink->StopRequested();
}

std::string Follower::Run(FollowSink& sink) {
    m_sink = &sink;
    const bool takenAsRead = m_options.newOnly && m_progress.fresh;
    Rescan(takenAsRead ? Presence::TakenAsRead : Presence::Arriving);
    if (!Stopping()) sink.CaughtUp();
    while (!Stopping()) {
        m_changes.Clear();
        m_watcher->Wait(NextWait(), m_changes);
        for (const FolderChange& change : m_changes.changes) {
            if (Stopping()) break;
            Apply(change);
        }
        if (Stopping()) break;
        if (m_changes.changesLost) sink.ChangesLost();
        if (m_changes.folderGone) m_watching = false;
        if (m_changes.changesLost || m_changes.folderGone || Clock::now() >= m_nextRescan)
            Rescan(Presence::Arriving);
        SettleDue();
        if (m_journal && m_error.empty() && !m_journal->CompactIfDue(m_progress))
            m_error = m_journal->Error();
    }
    m_sink = nullptr;
    return m_error;
}

std::chrono::milliseconds Follower::NextWait() const {
    auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(m_nextRescan - Clock::now());
    for (const auto& [name, pending] : m_pending) {
        const auto due = std::chrono::duration_cast<std::chrono::milliseconds>(
            pending.since + m_options.settleTime - Clock::now());
        wait = std::min(wait, due);
    }
    return std::clamp(wait, std::chrono::milliseconds{0}, kLongestWait);
}

bool Follower::IsFollowedName(std::string_view name) const {
    if (m_kind == TargetKind::Text) return name == m_textName;
    return m_maildir ? IsMaildirMailName(name) : IsMessageName(name);
}

// A Maildir's client renames a mail as it reads and flags it: from
// "new/<unique>" to "cur/<unique>:2,<flags>". The unique part is the mail.
std::string Follower::IdentityOf(std::string_view name) const {
    if (!m_maildir) return std::string(name);
    name.remove_prefix(name.find('/') + 1);
    return std::string(name.substr(0, name.find(':')));
}

std::string Follower::PathOf(std::string_view name) const {
    if (m_kind == TargetKind::Text) return m_options.target;
    return MessageFolder::PathIn(m_folder, name);
}

// A text is read on whatever the system says of it. An attachment's name
// is taken once while the file stays: one removed or moved out and later
// arriving again under that name is a new message. (A file told of as made
// may have been listed and taken already, so only its leaving frees its name.)
//
// A Maildir's mail that leaves one of its folders may only be moving to the
// other: its identity is let go only when a listing finds it in neither.
void Follower::Apply(const FolderChange& change) {
    if (!IsFollowedName(change.name)) return;
    if (m_maildir) {
        if (change.kind != ChangeKind::Left) LookAtMail(change.name, Presence::Arriving);
        return;
    }
    if (m_kind == TargetKind::Text || !IsAttachmentFileName(change.name)) {
        if (change.kind != ChangeKind::Left)
            LookAtText(change.name, Presence::Arriving, Look::Always,
                       TextTail::Completeness::Followed);
        else if (m_progress.attachments.Erase(change.name))
            Forgotten(change.name);
        return;
    }
    if (change.kind != ChangeKind::Left) {
        LookAtAttachment(change.name, Presence::Arriving);
        return;
    }
    m_pending.erase(change.name);
    if (m_progress.attachments.Erase(change.name)) Forgotten(change.name);
}

// A file taken whole has left, so one arriving under its name is new.
void Follower::Forgotten(const std::string& name) {
    m_pending.erase(name);
    if (m_journal && !m_journal->AttachmentForgotten(name)) m_error = m_journal->Error();
}

// The folder listed: names not taken yet are looked at in natural order, as
// a first reading lists them, and names no longer there are let go.
void Follower::Rescan(Presence presence) {
    const auto started = Clock::now();
    const auto interval = m_watcher->TellsChanges() ? m_options.rescanInterval
                                                    : m_options.pollInterval;
    m_nextRescan = started + interval;
    ++m_round;
    if (!m_watching || m_gone) m_watching = WatchTarget();
    std::vector<std::string> names;
    const bool listed = ListFolder(names);
    const auto listing = Clock::now() - started;
    m_nextRescan = std::max(m_nextRescan, Clock::now() + kListingsApart * listing);
    if (!listed) {
        if (!m_gone) m_sink->TargetGone();
        m_gone = true;
        return;
    }
    if (m_gone) {
        m_gone = false;
        m_sink->TargetBack();
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int order = CompareNaturally(a, b);
        return order != 0 ? order < 0 : a < b;
    });
    for (const std::string& name : names) {
        if (Stopping()) return;
        LookAt(name, presence, Look::WhenChanged);
    }
    if (m_kind == TargetKind::Folder) m_progress.attachments.EraseUnmarked(m_round);
}

bool Follower::WatchTarget() {
    bool watching = m_watcher->Watch(m_folder);
    if (m_maildir)
        for (const std::string_view folder : kMaildirFolders)
            watching = m_watcher->WatchAlso(PathOf(folder), std::string(folder) + '/') && watching;
    return watching;
}

// Files already taken whole are only marked as still there, so that a
// listing costs nothing per name but the look-up.
bool Follower::ListFolder(std::vector<std::string>& names) {
    std::error_code error;
    if (m_kind == TargetKind::Text) {
        if (!FileLook::At(m_options.target).exists) return false;
        names.push_back(m_textName);
        return true;
    }
    if (m_maildir) return ListMaildir(names);
    std::filesystem::directory_iterator entries(PathFromUtf8(m_folder, error), error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        std::string name = Utf8(entries->path().filename());
        if (!IsMessageName(name)) continue;
        if (m_progress.attachments.Mark(name, m_round)) continue;
        names.push_back(std::move(name));
    }
    return !error;
}

// "new" before "cur": a mail that a client moves meanwhile is met in one.
bool Follower::ListMaildir(std::vector<std::string>& names) {
    for (const std::string_view folder : kMaildirFolders) {
        std::error_code error;
        std::filesystem::directory_iterator entries(PathFromUtf8(PathOf(folder), error), error);
        for (; !error && entries != std::filesystem::directory_iterator();
             entries.increment(error)) {
            std::string name = std::string(folder) + '/' + Utf8(entries->path().filename());
            std::error_code typeError;
            if (!IsMaildirMailName(name) || !entries->is_regular_file(typeError)) continue;
            if (m_progress.attachments.Mark(IdentityOf(name), m_round)) continue;
            names.push_back(std::move(name));
        }
        if (error) return false;
    }
    return true;
}

void Follower::LookAt(const std::string& name, Presence presence, Look look) {
    if (m_maildir)
        LookAtMail(name, presence);
    else if (m_kind == TargetKind::Folder && IsAttachmentFileName(name))
        LookAtAttachment(name, presence);
    else
        LookAtText(name, presence, look, TextTail::Completeness::Followed);
}

void Follower::LookAtAttachment(const std::string& name, Presence presence) {
    if (m_progress.attachments.Contains(name)) return;
    const std::string path = PathOf(name);
    const FileLook look = FileLook::At(path);
    if (!look.exists) {
        m_pending.erase(name);
        return;
    }
    // A file still short of its 9 bytes at the start may still be arriving.
    if (presence == Presence::TakenAsRead && look.size >= kPayloadSize) {
        TakeAttachment(name, WalkedInput{}, presence);
        return;
    }
    if (look.regular && look.size == kPayloadSize) {
        WalkedInput walked = WalkAttachment(path);
        if (walked.resolution.resolved) {
            m_pending.erase(name);
            TakeAttachment(name, std::move(walked), presence);
            return;
        }
    }
    Observe(name, look, presence);
}

void Follower::LookAtText(const std::string& name, Presence presence, Look look,
                          TextTail::Completeness completeness) {
    const std::string path = PathOf(name);
    const TextKind kind = KindOf(name, path);
    if (kind == TextKind::Mail) return LookAtMail(name, presence);
    TextProgress& text = m_progress.texts[name];
    const FileLook now = FileLook::At(path);
    if (!now.exists || !now.regular) return;
    if (look == Look::WhenChanged && completeness == TextTail::Completeness::Followed &&
        now == text.lastLook)
        return;
    text.lastLook = now;
    const TextTail::Handlers handlers{
        [&] {
            if (!m_journal || m_journal->TextRestarted(name)) return true;
            m_error = m_journal->Error();
            return false;
        },
        [&](FileNotification&& notification, std::uint64_t key, bool takenBefore) {
            return TakeNotification(name, std::move(notification), key, takenBefore, presence);
        },
        // A text of gigabytes is left within a block when following ends.
        [this] { return Stopping(); }};
    const MailboxTail::Handlers mailHandlers{
        handlers.restarted,
        [&](std::vector<WalkedInput>&& rows, std::uint64_t key, bool takenBefore) {
            return TakeMailRows(name, std::move(rows), key, takenBefore, presence);
        },
        handlers.stopRequested};
    std::string error;
    const bool read =
        kind == TextKind::Mailbox
            ? MailboxTail::Read(path, text, completeness, mailHandlers, m_options.mailSizeLimit,
                                *m_copy, error)
            : TextTail::Read(path, text, completeness, handlers, error);
    if (!read) return;
    if (!error.empty() && m_textErrors[name] != error) {
        m_textErrors[name] = error;
        WalkedInput failed;
        failed.input = path;
        failed.source = InputWalker::FileName(path);
        failed.resolution.errorMessage = error;
        Give(std::move(failed));
    }
    // What follows the last notification may be one still being written.
    if (now.size > text.offset && completeness == TextTail::Completeness::Followed)
        Observe(name, now, presence);
    else
        m_pending.erase(name);
}

// Read as the walker reads it: as mail once it shows its MIME headers (a
// text that has given notifications stays one; one kept in the state is
// looked at once). An mbox of mail is read on mail by mail where mail is
// read at all; a build that reads none refuses it whole.
Follower::TextKind Follower::KindOf(const std::string& name, const std::string& path) {
    if (m_maildir || m_progress.attachments.Contains(IdentityOf(name))) return TextKind::Mail;
    if (m_mailboxes.contains(name)) return TextKind::Mailbox;
    const auto text = m_progress.texts.find(name);
    const bool begun =
        text != m_progress.texts.end() && (text->second.offset > 0 || text->second.count > 0);
    if (begun && !m_textsLookedAt.insert(name).second) return TextKind::Notifications;
    const std::optional<MailForm> form = MailFile::Recognize(path);
    if (!form) return TextKind::Notifications;
    if (*form == MailForm::Mailbox && MailReader::Registered() && MailCopy::Available()) {
        m_mailboxes.insert(name);
        return TextKind::Mailbox;
    }
    return begun ? TextKind::Notifications : TextKind::Mail;
}

bool Follower::TakeMailRows(const std::string& name, std::vector<WalkedInput>&& rows,
                            std::uint64_t key, bool takenBefore, Presence presence) {
    if (presence == Presence::Arriving && !takenBefore)
        for (WalkedInput& row : rows)
            if (!Give(std::move(row))) return false;
    if (m_journal &&
        !m_journal->NotificationTaken(name, m_progress.texts[name], key, m_sink->Written())) {
        m_error = m_journal->Error();
        return false;
    }
    return !Stopping();
}

// A file of mail is read whole once it has settled, as an attachment of the
// wrong size is; one that grows past any mail's size is not waited for.
void Follower::LookAtMail(const std::string& name, Presence presence) {
    const std::string path = PathOf(name);
    const FileLook look = FileLook::At(path);
    if (m_progress.attachments.Contains(IdentityOf(name))) {
        m_pending.erase(name);
        return;
    }
    if (!look.exists || !look.regular) {
        m_pending.erase(name);
        return;
    }
    const auto pending = m_pending.find(name);
    if (pending != m_pending.end() && pending->second.look != look &&
        look.size > m_options.mailSizeLimit)
        return FailGrowingMail(name, look);
    Observe(name, look, presence, true);
}

void Follower::TakeMail(const std::string& name, Presence presence) {
    const std::string identity = IdentityOf(name);
    const std::string path = PathOf(name);
    if (m_progress.attachments.Contains(identity)) return;
    const FileLook look = FileLook::At(path);
    if (!look.exists) return;
    if (presence == Presence::Arriving) {
        ForwardedRows rows([this](WalkedInput walked) { return Give(std::move(walked)); },
                           [this] { return Stopping(); });
        m_walker.WalkFile(path, rows);
        // Left within: not taken, so that it is read again.
        if (Stopping()) return;
    }
    m_progress.texts.erase(name);
    Taken(identity);
}

void Follower::FailGrowingMail(const std::string& name, const FileLook& look) {
    m_pending.erase(name);
    const std::string path = PathOf(name);
    WalkedInput failed;
    failed.input = path;
    failed.source = InputWalker::FileName(path);
    failed.resolution.errorMessage =
        InputEcho::Quoted(path) + " is a mail still being written at " + std::to_string(look.size) +
        " bytes, past the " + std::to_string(m_options.mailSizeLimit) +
        " bytes that a mail is waited for; it is not read";
    if (Give(std::move(failed))) Taken(IdentityOf(name));
}

void Follower::Taken(const std::string& identity) {
    m_progress.attachments.Insert(identity, m_round);
    if (m_journal && !m_journal->AttachmentTaken(identity, m_sink->Written()))
        m_error = m_journal->Error();
}

// A file that changes after the start is arriving, whatever it was before.
void Follower::Observe(const std::string& name, const FileLook& look, Presence presence,
                       bool mail) {
    const auto [entry, added] =
        m_pending.try_emplace(name, Pending{look, Clock::now(), presence, mail});
    if (!added && entry->second.look != look)
        entry->second = Pending{look, Clock::now(), Presence::Arriving, mail};
}

// Files that stayed as they were for the settle time are as written as they
// will be: an attachment of another size is a failed input, and a text's
// last notification is whole.
void Follower::SettleDue() {
    const auto now = Clock::now();
    std::vector<std::string> settled;
    std::vector<std::pair<std::string, FileLook>> growing;
    for (auto& [name, pending] : m_pending) {
        if (pending.since + m_options.settleTime > now) continue;
        const FileLook look = FileLook::At(PathOf(name));
        if (look == pending.look) settled.push_back(name);
        else if (pending.mail && look.size > m_options.mailSizeLimit) growing.emplace_back(name, look);
        else pending = Pending{look, now, Presence::Arriving, pending.mail};
    }
    for (const auto& [name, look] : growing) {
        if (Stopping()) return;
        FailGrowingMail(name, look);
    }
    for (const std::string& name : settled) {
        if (Stopping()) return;
        const Presence presence = m_pending.at(name).presence;
        const bool mail = m_pending.at(name).mail;
        m_pending.erase(name);
        const std::string path = PathOf(name);
        if (mail) {
            TakeMail(name, presence);
        } else if (m_kind == TargetKind::Folder && IsAttachmentFileName(name)) {
            if (m_progress.attachments.Contains(name) || !FileLook::At(path).exists) continue;
            TakeAttachment(name, presence == Presence::Arriving ? WalkAttachment(path) : WalkedInput{},
                           presence);
        } else {
            LookAtText(name, presence, Look::Always, TextTail::Completeness::Settled);
        }
    }
}

WalkedInput Follower::WalkAttachment(const std::string& path) {
    OneInput one;
    m_walker.Walk(path, one);
    return std::move(one.m_walked);
}

void Follower::TakeAttachment(const std::string& name, WalkedInput walked, Presence presence) {
    if (presence == Presence::Arriving && !Give(std::move(walked))) return;
    m_progress.attachments.Insert(name, m_round);
    if (m_journal && !m_journal->AttachmentTaken(name, m_sink->Written()))
        m_error = m_journal->Error();
}

bool Follower::TakeNotification(const std::string& name, FileNotification&& notification,
                                std::uint64_t key, bool takenBefore, Presence presence) {
    if (presence == Presence::Arriving && !takenBefore &&
        !Give(NotificationInput(std::move(notification))))
        return false;
    if (m_journal &&
        !m_journal->NotificationTaken(name, m_progress.texts[name], key, m_sink->Written())) {
        m_error = m_journal->Error();
        return false;
    }
    return !Stopping();
}

bool Follower::Give(WalkedInput walked) {
    if (m_sink->Take(std::move(walked))) return true;
    m_failed = true;
    return false;
}
