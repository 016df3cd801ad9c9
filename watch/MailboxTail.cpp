/*
 * Follows an mbox by repeating one cycle: find where the next mail ends, copy it out, let the mail
 * reader turn the copy into rows, move the progress past it and hand the rows over. The progress
 * is shared with the caller and moves only after a mail was read in full, so a stop or a failure
 * within a mail leaves that mail to be read again. The rows in hand and the search buffer are the
 * memory it needs here, since mails go to the copy block by block.
 */
#include "watch/MailboxTail.h"

#include <cstring>
#include <fstream>
#include <string_view>
#include <system_error>

#include "intake/InputEcho.h"
#include "intake/InputWalker.h"
#include "intake/MailFile.h"
#include "intake/NotificationFile.h"
#include "intake/SystemFile.h"
#include "watch/ContentHash.h"
#include "watch/FileLook.h"
#include "watch/MailCopy.h"

namespace {

constexpr std::size_t kBlock = std::size_t{1} << 16;
constexpr std::string_view kSeparator = "From ";

struct MailEnd {
    std::uint64_t offset = 0;
    bool separated = false;  // the next mail's "From " line has begun
    bool stopped = false;
};

// Where the mail that begins at `start` ends: at the next line that begins
// "From ", as the mail reader splits an mbox, or at the end of the file.
MailEnd FindEnd(std::istream& in, std::uint64_t start, const std::function<bool()>& stopRequested) {
    // The search for the mail before may have hit the end of the file and left the stream failed,
    // which would make the seek fail.
    in.clear();
    in.seekg(static_cast<std::streamoff>(start));
    std::vector<char> block(kBlock);
    std::uint64_t at = start;
    // At -1 the rest of the line is skipped; from 0 to 4 it counts the separator's bytes met so
    // far. It lives outside the block loop, so a "From " split over two blocks is still found.
    int matched = -1;  // of the separator, since the line began; the mail's own line is none
    for (;;) {
        if (stopRequested && stopRequested()) return {at, false, true};
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got == 0) return {at, false, false};
        for (std::size_t index = 0; index < got; ++index) {
            if (matched < 0) {
                // Within a line that cannot match, memchr jumps to its newline; without one in
                // this block, the state stays -1 for the next.
                const void* line = std::memchr(block.data() + index, '\n', got - index);
                if (line == nullptr) break;
                index = static_cast<std::size_t>(static_cast<const char*>(line) - block.data());
            }
            const char byte = block[index];
            if (byte == '\n') {
                matched = 0;
            } else if (byte == kSeparator[static_cast<std::size_t>(matched)]) {
                // The offset is that of the "F". In "From a\n\nFrom b" read from 0, the space of
                // the second "From " is at index 12, and 12 + 1 - 5 gives 8. The subtraction
                // cannot fall below `start`, since a newline comes before every match.
                if (++matched == static_cast<int>(kSeparator.size()))
                    return {at + index + 1 - kSeparator.size(), true, false};
            } else {
                matched = -1;
            }
        }
        at += got;
    }
}

void Replace(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    // The search goes on after the inserted text, so a `to` that contains `from` does not make it
    // loop for ever.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The rows of the mail at [start, end), numbered on after the rows before it.
bool ReadMail(const std::string& path, std::ifstream& in, std::uint64_t start, std::uint64_t end,
              std::size_t numbered, std::uint64_t mailLimit, MailCopy& copy,
              const std::function<bool()>& stopRequested, std::vector<WalkedInput>& rows,
              std::uint64_t& key, std::string& error) {
    const std::uint64_t length = end - start;
    // A mail over the limit becomes one failed row and still returns true, so the progress passes
    // it and the mails after it are reached. With three rows before it, it is numbered 4, and the
    // next mail goes on from there.
    if (length > mailLimit) {
        // Its key stands for where it was, since its bytes are not read.
        key = ContentHash(std::to_string(start) + ":" + std::to_string(length));
        WalkedInput& row = rows.emplace_back();
        row.input = NotificationFile::InputName(path, numbered + 1);
        row.source = NotificationFile::InputName(InputWalker::FileName(path), numbered + 1);
        row.resolution.errorMessage = InputEcho::Quoted(row.input) + ": a mail of " +
                                      std::to_string(length) + " bytes, more than the " +
                                      std::to_string(mailLimit) +
                                      " bytes that a mail of a followed mailbox is read up to";
        return true;
    }
    std::string copyError;
    if (!copy.Fill(in, start, length, stopRequested, key, copyError)) {
        // No error text means that Fill was stopped; Read tells the two apart in the same way by
        // `error`.
        if (copyError.empty()) return false;
        error = InputEcho::Quoted(path) + ": " + copyError;
        return false;
    }
    MailFile file(path, copy.Path(), MailForm::Mailbox, stopRequested, numbered);
    WalkedInput row;
    while (file.Next(row)) {
        // What the reader says of the copy it says of the mailbox.
        Replace(row.resolution.errorMessage, copy.Path(), InputEcho::Shown(path));
        rows.push_back(std::move(row));
    }
    // A stop can end the reader's rows early, so rows gathered before it are not passed on as a
    // whole mail.
    return !(stopRequested && stopRequested());
}

}  // namespace

bool MailboxTail::Read(const std::string& path, TextProgress& text,
                       TextTail::Completeness completeness, const Handlers& handlers,
                       std::uint64_t mailLimit, MailCopy& copy, std::string& error) {
    const FileLook look = FileLook::At(path);
    if (look.size < text.offset || TextTail::AnchorAt(path, text.offset) != text.anchor) {
        RestartText(text);
        if (!handlers.restarted()) return false;
    }
    std::error_code pathError;
    std::ifstream in(PathFromUtf8(path, pathError), std::ios::binary);
    if (pathError || !in) {
        error = InputEcho::Quoted(path) + " cannot be read: " +
                (pathError ? pathError.message() : std::string(std::strerror(errno)));
        // False is kept for a stop; a mailbox that cannot be opened returns true with `error` set.
        return true;
    }
    // Must be empty before the loop, since a failed ReadMail counts as a stop when `error` is
    // empty.
    error.clear();
    for (;;) {
        const MailEnd end = FindEnd(in, text.offset, handlers.stopRequested);
        if (end.stopped) return false;
        if (end.offset == text.offset) return true;
        // The last mail may still be growing. Its offset stays where it is, so a later call
        // searches it again from its first line.
        if (!end.separated && completeness != TextTail::Completeness::Settled) return true;
        std::vector<WalkedInput> rows;
        std::uint64_t key = 0;
        if (!ReadMail(path, in, text.offset, end.offset, text.count, mailLimit, copy,
                      handlers.stopRequested, rows, key, error))
            return !error.empty();
        // The progress is brought up to date before the handler is called, so a handler that saves
        // it, or stops here, does not get this mail a second time.
        text.offset = end.offset;
        text.count += rows.size();
        text.anchor = TextTail::AnchorAt(path, text.offset);
        const bool takenBefore = TakeKey(text, key);
        if (!handlers.read(std::move(rows), key, takenBefore)) return false;
        // Without a separator the mail ran to the end of the file, so nothing follows it.
        if (!end.separated) return true;
    }
}
