#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "intake/InputResolver.h"
#include "intake/LineReader.h"
#include "intake/NotificationSegment.h"

// One notification of a text file, resolved as a pasted one is.
struct FileNotification {
    std::size_t number = 0;       // from 1, in the file's order
    std::string inputName;        // "<path>#<number>": how the command line names it
    InputResolution resolution;
    std::string imei;             // the "IMEI:" and "MOMSN:" values when they are digits only
    std::string momsn;
    std::string labels;           // the first line of each label, as the file holds them
};

// Where a text that was read before goes on: after `count` notifications,
// at byte `offset`.
struct NotificationResume {
    std::uint64_t offset = 0;
    std::size_t count = 0;
};

// Where an input of the form "<path>#<number>" points.
struct NotificationAddress {
    std::string_view path;
    std::size_t number = 0;
};

// A text file of message notifications, such as a mailbox export, read one
// notification at a time with memory that stays flat however long the file
// is. A notification ends after its "Payload:" line (NotificationSegment
// says which line that is), or before a mailbox's "From " separator line;
// text without any notification label (mail headers, signatures, blank
// lines) is no notification, and the lines after a payload line that hold no
// label or repeat that line still belong to its notification. Each
// notification's labels are read as the payload box reads a pasted one.
class NotificationFile {
public:
    // Lines longer than this are read up to it; a notification's are short.
    static constexpr std::size_t kLineLimit = std::size_t{1} << 16;

    // Opens `path`; only a regular file is opened, so a pipe or a device is
    // refused at once instead of blocking the reader.
    explicit NotificationFile(std::string path);
    // Opens `path` to read on where an earlier reading stopped: notifications
    // are numbered on from there.
    NotificationFile(std::string path, NotificationResume resume);
    ~NotificationFile();

    // The message an attachment that cannot be opened gets, or empty.
    const std::string& OpenError() const { return m_openError; }

    // The next notification; false at the end of the file, or when reading
    // failed (ReadError() then says why).
    bool Next(FileNotification& notification);

    const std::string& ReadError() const { return m_readError; }

    // After Next: where a later reading goes on after the notification it
    // gave, and whether any text follows that notification in the file yet
    // (a text that is still being written may not have finished it).
    NotificationResume Resume() const { return {m_resumeOffset, m_count}; }
    bool LastFollowed() const { return m_lastFollowed; }

    // Asked before each block of the file is read, with the bytes read so far
    // and the file's size when it was opened; false stops the reading even
    // inside a line of gigabytes: Next then gives false and Stopped() is true.
    using ReadingWatch = std::function<bool(std::uint64_t bytesRead, std::uint64_t size)>;
    void WatchReading(ReadingWatch watch);
    bool Stopped() const { return m_stopped; }
    std::size_t Count() const { return m_count; }
    const std::string& Path() const { return m_path; }

    // The message for a file that held no notification at all.
    static std::string NoNotificationMessage(std::string_view path);

    static std::string InputName(std::string_view path, std::size_t number);
    // The path and number of "<path>#<number>" (number from 1); nullopt for
    // any other text.
    static std::optional<NotificationAddress> ParseInputName(std::string_view input);

private:
    void ReadOn(std::string_view payload);
    void Carry(std::string_view line, std::uint64_t lineStart);
    void Emit(const NotificationSegment& segment, FileNotification& notification);

    std::string m_path;
    std::ifstream m_stream;
    std::unique_ptr<LineReader> m_reader;
    std::string m_openError;
    std::string m_readError;
    std::size_t m_count = 0;
    std::uint64_t m_size = 0;
    bool m_stopped = false;
    // A line read that begins the next notification, where its reading goes on.
    bool m_hasPendingLine = false;
    std::string m_pendingLine;
    std::uint64_t m_startOffset = 0;
    std::uint64_t m_resumeOffset = 0;
    bool m_lastFollowed = false;
};
