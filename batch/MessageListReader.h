#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "batch/MessageRow.h"

// Reads the messages of a list of paths on a thread of its own, so that a
// window stays answering while 10,000 files are read, exactly as the command
// line reads the same paths as its inputs. An attachment file (".sbd") gives
// one row; a folder gives the rows of its attachment files and notification
// texts (MessageFolder); any other file is read as a text of notifications,
// one row each. A file that cannot be read, or holds no message, is a row
// with its error. Memory grows with the rows, never with the size of a file.
class MessageListReader {
public:
    struct Progress {
        std::size_t done = 0;   // files read
        std::size_t total = 0;  // files known so far; grows as folders are listed
        bool finished = false;  // nothing more will come
        bool cancelled = false;
    };

    explicit MessageListReader(std::vector<std::string> paths);  // starts reading
    ~MessageListReader();

    MessageListReader(const MessageListReader&) = delete;
    MessageListReader& operator=(const MessageListReader&) = delete;

    // Stops soon; rows read so far stay to be taken.
    void Cancel();
    Progress GetProgress() const;
    // The rows read since the last call, in reading order. Once GetProgress
    // has said `finished`, one more call takes the last of them.
    std::vector<MessageRow> TakeRows();

private:
    void Read(const std::stop_token& stop, const std::vector<std::string>& paths);
    void ReadFolder(const std::stop_token& stop, const std::string& path);
    void ReadFile(const std::stop_token& stop, const std::string& path);
    static bool IsPayloadArgument(const std::string& path);
    void ReadPayload(const std::string& argument);
    void ReadAttachment(const std::string& path);
    void ReadNotifications(const std::stop_token& stop, const std::string& path);
    void Add(MessageRow row);
    void FileDone();

    mutable std::mutex m_mutex;
    std::vector<MessageRow> m_pending;
    std::atomic<std::size_t> m_done{0};
    std::atomic<std::size_t> m_total{0};
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_cancelled{false};
    // Last, so that it is joined before the members it uses go.
    std::jthread m_thread;
};
