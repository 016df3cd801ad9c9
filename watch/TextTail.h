#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "intake/NotificationFile.h"
#include "watch/TextProgress.h"

// Reads what a text of notifications gained since it was last read: from
// where its progress stopped, or from its start once it was truncated or
// replaced (rotated). Only whole notifications are given: one that is
// followed by more text, or, once the file has settled, the last one too.
class TextTail {
public:
    enum class Completeness { Followed, Settled };

    struct Handlers {
        // The text begins again.
        std::function<bool()> restarted;
        // One notification, with its key, and whether it was taken before
        // the text began again; the progress already counts it. False stops.
        std::function<bool(FileNotification&&, std::uint64_t key, bool takenBefore)> read;
        // Asked before each block of the file is read; true stops the
        // reading, inside a line of gigabytes too. None reads to the end.
        std::function<bool()> stopRequested = {};
    };

    // Reads `path` on. False when a handler said stop (the progress then
    // stands after the last notification given); `error` holds why the file
    // cannot be read, if it cannot.
    static bool Read(const std::string& path, TextProgress& text, Completeness completeness,
                     const Handlers& handlers, std::string& error);

    // The hash that TextProgress::anchor holds for `offset` of `path`.
    static std::uint64_t AnchorAt(const std::string& path, std::uint64_t offset);
};
