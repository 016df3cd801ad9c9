#include "watch/Follower.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "decode/Payload.h"
#include "intake/AttachmentFile.h"
#include "intake/InputEcho.h"
#include "intake/InputResolver.h"
#include "intake/MessageFolder.h"
#include "intake/NaturalOrder.h"
#include "intake/SystemFile.h"
#include "watch/FollowJournal.h"

namespace {

using Clock = std::chrono::steady_clock;

// Stop() and the sink's wish to stop are heard at least this often.
constexpr std::chrono::milliseconds kLongestWait{50};
// A listing that takes long (a million files) is made less often: the next
// one comes no sooner than this many times as long as it took.
constexpr int kListingsApart = 10;

#ifdef _WIN32
constexpr std::string_view kSeparators = "/\\";
#else
constexpr std::string_view kSeparators = "/";
#endif

bool IsMessageName(std::string_view name) {
    return IsAttachmentFileName(name) || MessageFolder::IsNotificationFileName(name);
}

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
      m_walker(m_noInput) {
    std::error_code error;
    const std::filesystem::path target = PathFromUtf8(m_options.target, error);
    if (!error && !std::filesystem::is_directory(target, error)) {
        m_kind = TargetKind::Text;
        const std::filesystem::path parent = target.parent_path();
        m_folder = parent.empty() ? std::string(".") : Utf8(parent);
        m_textName = Utf8(target.filename());
    } else {
        m_folder = m_options.target;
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
    return m_kind == TargetKind::Text ? name == m_textName : IsMessageName(name);
}

std::string Follower::PathOf(std::string_view name) const {
    if (m_kind == TargetKind::Text) return m_options.target;
    if (!m_folder.empty() && kSeparators.find(m_folder.back()) != std::string_view::npos)
        return m_folder + std::string(name);
    return m_folder + '/' + std::string(name);
}

// A text is read on whatever the system says of it. An attachment's name
// is taken once while the file stays: one removed or moved out and later
// arriving again under that name is a new message. (A file told of as made
// may have been listed and taken already, so only its leaving frees its name.)
void Follower::Apply(const FolderChange& change) {
    if (!IsFollowedName(change.name)) return;
    if (m_kind == TargetKind::Text || !IsAttachmentFileName(change.name)) {
        if (change.kind != ChangeKind::Left)
            LookAtText(change.name, Presence::Arriving, Look::Always,
                       TextTail::Completeness::Followed);
        return;
    }
    if (change.kind != ChangeKind::Left) {
        LookAtAttachment(change.name, Presence::Arriving);
        return;
    }
    m_pending.erase(change.name);
    if (m_progress.attachments.Erase(change.name) && m_journal &&
        !m_journal->AttachmentForgotten(change.name))
        m_error = m_journal->Error();
}

// The folder listed: names not taken yet are looked at in natural order, as
// a first reading lists them, and names no longer there are let go.
void Follower::Rescan(Presence presence) {
    const auto started = Clock::now();
    const auto interval = m_watcher->TellsChanges() ? m_options.rescanInterval
                                                    : m_options.pollInterval;
    m_nextRescan = started + interval;
    ++m_round;
    if (!m_watching || m_gone) m_watching = m_watcher->Watch(m_folder);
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

// Attachments already taken are only marked as still there, so that a
// listing costs nothing per name but the look-up.
bool Follower::ListFolder(std::vector<std::string>& names) {
    std::error_code error;
    if (m_kind == TargetKind::Text) {
        if (!FileLook::At(m_options.target).exists) return false;
        names.push_back(m_textName);
        return true;
    }
    std::filesystem::directory_iterator entries(PathFromUtf8(m_folder, error), error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        std::string name = Utf8(entries->path().filename());
        if (!IsMessageName(name)) continue;
        if (IsAttachmentFileName(name) && m_progress.attachments.Mark(name, m_round)) continue;
        names.push_back(std::move(name));
    }
    return !error;
}

void Follower::LookAt(const std::string& name, Presence presence, Look look) {
    if (m_kind == TargetKind::Folder && IsAttachmentFileName(name))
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
    TextProgress& text = m_progress.texts[name];
    const std::string path = PathOf(name);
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
    std::string error;
    if (!TextTail::Read(path, text, completeness, handlers, error)) return;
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

// A file that changes after the start is arriving, whatever it was before.
void Follower::Observe(const std::string& name, const FileLook& look, Presence presence) {
    const auto [entry, added] = m_pending.try_emplace(name, Pending{look, Clock::now(), presence});
    if (!added && entry->second.look != look)
        entry->second = Pending{look, Clock::now(), Presence::Arriving};
}

// Files that stayed as they were for the settle time are as written as they
// will be: an attachment of another size is a failed input, and a text's
// last notification is whole.
void Follower::SettleDue() {
    const auto now = Clock::now();
    std::vector<std::string> settled;
    for (auto& [name, pending] : m_pending) {
        if (pending.since + m_options.settleTime > now) continue;
        const FileLook look = FileLook::At(PathOf(name));
        if (look != pending.look) pending = Pending{look, now, Presence::Arriving};
        else settled.push_back(name);
    }
    for (const std::string& name : settled) {
        if (Stopping()) return;
        const Presence presence = m_pending.at(name).presence;
        m_pending.erase(name);
        const std::string path = PathOf(name);
        if (m_kind == TargetKind::Folder && IsAttachmentFileName(name)) {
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
