/*
 * Waits in short sleeps until the timeout has passed or another thread calls Wake. It leaves the
 * changes untouched, and Watch only checks that the folder is a directory.
 */
#include "watch/PollingWatcher.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <thread>

#include "intake/SystemFile.h"

namespace {

// Short enough that Wake ends a wait at once, as the eye sees it.
constexpr std::chrono::milliseconds kSlice{5};

}  // namespace

bool PollingWatcher::Watch(const std::string& folder) {
    std::error_code error;
    const std::filesystem::path path = PathFromUtf8(folder, error);
    return !error && std::filesystem::is_directory(path, error);
}

void PollingWatcher::Wait(std::chrono::milliseconds timeout, FolderChanges&) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    // The exchange clears the flag as it reads it, so a Wake that came before the wait still
    // counts, but ends one wait only.
    while (!m_woken.exchange(false)) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= end) return;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kSlice, end - now));
    }
}
