#pragma once

#include <atomic>

#include "watch/ChangeWatcher.h"

// The watcher of systems that tell nothing (and of network folders): it
// only waits, and the follower lists the folder after each wait.
class PollingWatcher : public ChangeWatcher {
public:
    bool Watch(const std::string& folder) override;
    bool WatchAlso(const std::string& folder, const std::string&) override { return Watch(folder); }
    void Wait(std::chrono::milliseconds timeout, FolderChanges& changes) override;
    void Wake() noexcept override { m_woken.store(true); }
    bool TellsChanges() const override { return false; }

private:
    std::atomic<bool> m_woken{false};
};
