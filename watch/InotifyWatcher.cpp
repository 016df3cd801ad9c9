/*
 * Turns the kernel's inotify events on one or more folders into the list of named changes that a
 * follower reads round by round. Watch starts a new set of folders and WatchAlso adds to it, each
 * with a prefix put before the names it reports. Wait sleeps on two descriptors, the inotify queue
 * and a pipe, so that Wake can end the sleep early from another thread. Events lost or a watched
 * folder gone are told as flags, which call for a new listing.
 */
#include "watch/InotifyWatcher.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

namespace {

// With the 64 KiB buffer of ReadEvents, one wait takes in at most 16 * 65536 bytes, 1 MiB of
// events.
constexpr int kReadsPerWait = 16;
constexpr std::uint32_t kArrived = IN_CREATE | IN_MOVED_TO;
constexpr std::uint32_t kChanged = IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB;
constexpr std::uint32_t kLeft = IN_DELETE | IN_MOVED_FROM;
// The kernel sends IN_UNMOUNT and IN_IGNORED unasked, so they are tested for here but not
// requested in kMask.
constexpr std::uint32_t kSelfGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT | IN_IGNORED;
// Files already unlinked but still open tell nothing more.
constexpr std::uint32_t kMask = kArrived | kChanged | kLeft | IN_DELETE_SELF | IN_MOVE_SELF |
                                IN_ONLYDIR | IN_EXCL_UNLINK;

class InotifyWatcher : public ChangeWatcher {
public:
    // Takes ownership of all three descriptors; the destructor closes them.
    InotifyWatcher(int inotify, int wakeRead, int wakeWrite)
        : m_inotify(inotify), m_wakeRead(wakeRead), m_wakeWrite(wakeWrite) {}

    ~InotifyWatcher() override {
        ::close(m_inotify);
        ::close(m_wakeRead);
        ::close(m_wakeWrite);
    }

    // Removing a watch queues an IN_IGNORED for it. As its number is no longer in m_watches, Take
    // drops that event instead of reporting the new folder as gone.
    bool Watch(const std::string& folder) override {
        for (const Watched& watched : m_watches) ::inotify_rm_watch(m_inotify, watched.watch);
        m_watches.clear();
        return WatchAlso(folder, {});
    }

    bool WatchAlso(const std::string& folder, const std::string& prefix) override {
        const int watch = ::inotify_add_watch(m_inotify, folder.c_str(), kMask);
        if (watch < 0) return false;
        m_watches.push_back({watch, prefix});
        return true;
    }

    void Wait(std::chrono::milliseconds timeout, FolderChanges& changes) override {
        std::array<pollfd, 2> waits{pollfd{m_inotify, POLLIN, 0}, pollfd{m_wakeRead, POLLIN, 0}};
        // A signal ends the wait too (EINTR): the follower asks whether to stop.
        if (::poll(waits.data(), waits.size(), static_cast<int>(timeout.count())) <= 0) return;
        // Emptied before returning, or the leftover bytes would end each later wait at once. Many
        // wake-ups thus count as one.
        if (waits[1].revents != 0) Drain(m_wakeRead);
        if (waits[0].revents != 0) ReadEvents(changes);
    }

    void Wake() noexcept override {
        const char byte = 1;
        // A full pipe already holds a wake-up.
        [[maybe_unused]] const ssize_t written = ::write(m_wakeWrite, &byte, 1);
    }

    bool TellsChanges() const override { return true; }

private:
    static void Drain(int descriptor) {
        char bytes[64];
        // Ends only because the pipe is non-blocking: once empty, read gives -1.
        while (::read(descriptor, bytes, sizeof bytes) > 0) {
        }
    }

    void ReadEvents(FolderChanges& changes) {
        alignas(inotify_event) char buffer[1 << 16];
        // A flood of changes cannot hold the follower here for long: what is
        // left is read on the next round.
        for (int round = 0; round < kReadsPerWait; ++round) {
            const ssize_t count = ::read(m_inotify, buffer, sizeof buffer);
            if (count <= 0) return;  // EAGAIN: all read
            for (const char* at = buffer; at < buffer + count;) {
                inotify_event event;
                std::memcpy(&event, at, sizeof event);
                Take(event, at + sizeof event, changes);
                // The length counts the null padding after the name: a 16-byte header with a
                // 5-letter name padded to 16 moves on by 32.
                at += sizeof event + event.len;
            }
        }
    }

    void Take(const inotify_event& event, const char* name, FolderChanges& changes) {
        // Tested before the look-up, since an overflow event carries the watch number -1 and would
        // match no folder.
        if ((event.mask & IN_Q_OVERFLOW) != 0) {
            changes.changesLost = true;
            return;
        }
        // Events of a watch given up before are no news of this folder.
        const auto watched = std::find_if(m_watches.begin(), m_watches.end(),
                                          [&event](const Watched& w) { return w.watch == event.wd; });
        if (watched == m_watches.end()) return;
        if ((event.mask & kSelfGone) != 0) {
            changes.folderGone = true;
            return;
        }
        // Without a name the event concerns the watched folder itself; subfolders are passed over
        // too.
        if (event.len == 0 || (event.mask & IN_ISDIR) != 0) return;
        const ChangeKind kind = (event.mask & kArrived) != 0 ? ChangeKind::Arrived
                                : (event.mask & kLeft) != 0  ? ChangeKind::Left
                                                             : ChangeKind::Changed;
        // strnlen cuts the padding off; with the prefix "new/", a file "a1" is reported as
        // "new/a1".
        std::string text = watched->prefix + std::string(name, ::strnlen(name, event.len));
        // A file written in many pieces tells of each; once is enough.
        if (!changes.changes.empty() && changes.changes.back().kind == kind &&
            changes.changes.back().name == text)
            return;
        changes.changes.push_back({kind, std::move(text)});
    }

    int m_inotify;
    int m_wakeRead;
    int m_wakeWrite;
    struct Watched {
        int watch;
        std::string prefix;
    };
    std::vector<Watched> m_watches;
};

}  // namespace

// Gives null when the system grants no inotify instance or pipe, leaving no descriptor open.
std::unique_ptr<ChangeWatcher> MakeInotifyWatcher() {
    const int inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (inotify < 0) return nullptr;
    int wake[2];
    if (::pipe2(wake, O_NONBLOCK | O_CLOEXEC) != 0) {
        ::close(inotify);
        return nullptr;
    }
    return std::make_unique<InotifyWatcher>(inotify, wake[0], wake[1]);
}
