#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

// What the system said of one name in a watched folder.
enum class ChangeKind {
    Arrived,  // made, or moved in: a file that may be new under an old name
    Changed,  // written to, closed, or its attributes changed
    Left,     // removed, or moved out
};

struct FolderChange {
    ChangeKind kind;
    std::string name;
};

// What one wait brought.
struct FolderChanges {
    std::vector<FolderChange> changes;
    // The system's queue of changes overflowed: only a listing of the folder
    // tells what happened meanwhile.
    bool changesLost = false;
    // The folder itself was removed, moved away or unmounted.
    bool folderGone = false;

    void Clear() {
        changes.clear();
        changesLost = folderGone = false;
    }
};

// How a follower learns of changes: from the system where it tells
// (inotify on Linux), or by listing the folder again and again.
enum class WatchMethod { System, Polling };

// Tells of changes to the files of one folder. The follower lists the
// folder besides, every few seconds, as the safety net: a system's queue of
// changes can overflow, and a network folder's changes made elsewhere are
// never told at all.
class ChangeWatcher {
public:
    virtual ~ChangeWatcher() = default;

    // Watches `folder`, in place of what was watched before; false when the
    // system cannot watch it (it is gone, or is no folder).
    virtual bool Watch(const std::string& folder) = 0;
    // Watches `folder` too, besides the folder of Watch, until Watch is
    // called again; its changes are named "<prefix><name>". A Maildir's mails
    // lie in two folders inside it.
    virtual bool WatchAlso(const std::string& folder, const std::string& prefix) = 0;
    // Waits until changes come, `timeout` passes or Wake is called, and
    // puts what came into `changes` (which may stay empty).
    virtual void Wait(std::chrono::milliseconds timeout, FolderChanges& changes) = 0;
    // Ends a Wait at once. Safe from any thread and from a signal handler.
    virtual void Wake() noexcept = 0;
    // False for a watcher that never tells of a change: the follower then
    // lists the folder on every round.
    virtual bool TellsChanges() const = 0;

    // System: the system's own notice where this build has it, else polling.
    static std::unique_ptr<ChangeWatcher> Make(WatchMethod method);
};
