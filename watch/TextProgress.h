#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "watch/FileLook.h"

// How many notifications of each key a text held; a key stands for a
// notification's labels, so two with the same labels are the same message.
using KeyCounts = std::unordered_map<std::uint64_t, std::uint32_t>;

// How far a text of notifications was read, and enough of what it held to
// know it again: a follower goes on from here after a restart, and after a
// rotation reads the text from its start without taking again what it took.
struct TextProgress {
    std::uint64_t offset = 0;  // after the last notification taken
    std::size_t count = 0;     // notifications taken since the text began
    std::uint64_t anchor = 0;  // a hash of the bytes just before `offset`
    KeyCounts keys;            // the notifications taken since the text began
    KeyCounts formerKeys;      // those of the text it replaced, not yet met again
    // How the file looked when last read (not kept in the state): while it
    // looks the same there is nothing new to read.
    FileLook lastLook;
};

// The text begins again (it was truncated or replaced): what it held is
// kept aside, so that meeting it again in the new text takes nothing twice.
inline void RestartText(TextProgress& text) {
    if (!text.keys.empty()) text.formerKeys = std::move(text.keys);
    text.keys.clear();
    text.offset = 0;
    text.count = 0;
    text.anchor = 0;
}

// A notification of `key` was read; true when the text it replaced held it,
// so that it was taken before.
inline bool TakeKey(TextProgress& text, std::uint64_t key) {
    ++text.keys[key];
    const auto former = text.formerKeys.find(key);
    if (former == text.formerKeys.end()) return false;
    if (--former->second == 0) text.formerKeys.erase(former);
    return true;
}
