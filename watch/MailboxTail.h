#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "intake/WalkedInput.h"
#include "watch/TextProgress.h"
#include "watch/TextTail.h"

class MailCopy;

// Reads what an mbox of MIME mail gained since it was last read, mail by
// mail: from where its progress stopped, or from its start once it was
// truncated or replaced (rotated). A mail is whole once the next "From "
// line has begun, or, the last one, once the file has settled; each is
// read alone, through the mail reader, into the rows that reading the
// whole mailbox gives it. Memory is bounded by one mail; a mail larger than
// the limit is a failed input, unread.
class MailboxTail {
public:
    struct Handlers {
        // The mailbox begins again.
        std::function<bool()> restarted;
        // The rows of one mail, with its key (a hash of its bytes), and
        // whether it was taken before the mailbox began again; the progress
        // already counts it. False stops.
        std::function<bool(std::vector<WalkedInput>&&, std::uint64_t key, bool takenBefore)> read;
        // Asked before each block of the file is read; true stops.
        std::function<bool()> stopRequested = {};
    };

    // Reads `path` on, as TextTail::Read reads a text of notifications.
    static bool Read(const std::string& path, TextProgress& text, TextTail::Completeness completeness,
                     const Handlers& handlers, std::uint64_t mailLimit, MailCopy& copy,
                     std::string& error);
};
