#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "batch/MessageRow.h"
#include "intake/WalkedInput.h"

// Reads the messages of a list of paths on a thread of its own, so that a
// window stays answering while 10,000 files are read, through the command
// line's own input walker: a row for each message or failure that the
// command line reports for the same paths as its inputs. Memory grows with
// the rows, never with the size of a file.
class MessageListReader {
public:
    struct Progress {
        std::size_t done = 0;   // files read
        std::size_t total = 0;  // files known so far; grows as folders are listed
        bool finished = false;  // nothing more will come
        bool cancelled = false;
        // Inside a text of notifications being read: its bytes read so far
        // and its size; both 0 between files. After a cancel, where it stopped.
        std::uint64_t fileBytesRead = 0;
        std::uint64_t fileBytes = 0;
    };

    explicit MessageListReader(std::vector<std::string> paths);  // starts reading
    ~MessageListReader();

    MessageListReader(const MessageListReader&) = delete;
    MessageListReader& operator=(const MessageListReader&) = delete;

    // Asks the thread to stop and returns at once; it stops within a block of
    // 64 KiB of the file it reads, even inside one line. Rows read so far
    // stay to be taken. The destructor waits for the thread, so a window
    // lets a cancelled reader go once GetProgress says `finished`.
    void Cancel();
    Progress GetProgress() const;
    // The rows read since the last call, in reading order. Once GetProgress
    // has said `finished`, one more call takes the last of them.
    std::vector<MessageRow> TakeRows();

    // The row of one message the walker gave, decoded once with no bias,
    // with its identity for following.
    static MessageRow RowOf(WalkedInput walked);

private:
    class Sink;

    void Read(const std::stop_token& stop, const std::vector<std::string>& paths);
    void Add(MessageRow row);

    mutable std::mutex m_mutex;
    std::vector<MessageRow> m_pending;
    std::atomic<std::size_t> m_done{0};
    std::atomic<std::size_t> m_total{0};
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_cancelled{false};
    std::atomic<std::uint64_t> m_fileBytesRead{0};
    std::atomic<std::uint64_t> m_fileBytes{0};
    // Last, so that it is joined before the members it uses go.
    std::jthread m_thread;
};
