/*
 * Reads a text of notifications on from its saved progress and hands over each one that is
 * complete. Before reading, the file's size and a hash of the bytes before the offset decide
 * whether it is still the same text; if not, the progress starts again and earlier keys are kept
 * to recognise repeats. The progress is moved before each notification is handed over.
 */
#include "watch/TextTail.h"

#include <fstream>
#include <system_error>

#include "intake/SystemFile.h"
#include "watch/ContentHash.h"
#include "watch/FileLook.h"

namespace {

// Enough bytes before the offset to tell a text that goes on from one
// rewritten in its place: the end of the last notification taken.
constexpr std::uint64_t kAnchorBytes = 64;

std::uint64_t KeyOf(const FileNotification& notification) {
    return ContentHash(notification.labels);
}

}  // namespace

std::uint64_t TextTail::AnchorAt(const std::string& path, std::uint64_t offset) {
    // Matches the anchor that RestartText sets, so a text not yet read passes the check in Read.
    if (offset == 0) return 0;
    std::error_code error;
    std::ifstream in(PathFromUtf8(path, error), std::ios::binary);
    // At offset 100 the bytes from 36 to 99 are hashed; at offset 20, all 20.
    const std::uint64_t length = std::min(offset, kAnchorBytes);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    in.seekg(static_cast<std::streamoff>(offset - length));
    in.read(bytes.data(), static_cast<std::streamsize>(length));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    // A text cut shorter meanwhile gives fewer bytes, and so another hash.
    return ContentHash(bytes, ContentHash(std::to_string(offset)));
}

bool TextTail::Read(const std::string& path, TextProgress& text, Completeness completeness,
                    const Handlers& handlers, std::string& error) {
    const FileLook look = FileLook::At(path);
    if (look.size < text.offset || AnchorAt(path, text.offset) != text.anchor) {
        RestartText(text);
        if (!handlers.restarted()) return false;
    }
    NotificationFile file(path, NotificationResume{text.offset, text.count});
    error = file.OpenError();
    if (!error.empty()) return true;
    if (handlers.stopRequested)
        file.WatchReading([&](std::uint64_t, std::uint64_t) { return !handlers.stopRequested(); });
    FileNotification notification;
    while (file.Next(notification)) {
        // The last notification may still be growing. Leaving before the progress moves means that
        // a later call reads it again.
        if (!file.LastFollowed() && completeness != Completeness::Settled) break;
        const std::uint64_t key = KeyOf(notification);
        text.offset = file.Resume().offset;
        text.count = file.Resume().count;
        // Must follow the new offset, since the next Read compares the anchor at exactly that
        // place.
        text.anchor = AnchorAt(path, text.offset);
        const bool takenBefore = TakeKey(text, key);
        if (!handlers.read(std::move(notification), key, takenBefore)) return false;
    }
    // A stop inside the file's reading also ends the loop, so it has to be told apart from the end
    // of the text.
    if (file.Stopped()) return false;
    error = file.ReadError();
    return true;
}
