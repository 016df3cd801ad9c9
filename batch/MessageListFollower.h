#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "batch/MessageRow.h"
#include "watch/Follower.h"

// Follows the one folder or text of notifications that a list was opened
// with, on a thread of its own, and gives a row for each message as it
// arrives, complete, decoded as the reader decodes its rows. Following
// begins by listing what is there; the rows the list holds already are left
// out of that (each known by its file and its payload and time, or its
// reason), so that following can begin at any time after a reading with no
// row twice and nothing lost that came in between, and a text read again
// after it was rotated lists only what is new. The window never waits for
// it: Stop returns at once, and the thread ends within 100 ms.
class MessageListFollower {
public:
    struct Status {
        bool caughtUp = false;    // what was there when following began has been listed
        bool targetGone = false;  // the folder or text is not there; following goes on when it is back
        bool finished = false;    // the thread has ended
    };

    // `listed`: the identities of the rows the list holds, a row each
    // (MessageRow::identity).
    MessageListFollower(std::string target, std::vector<std::uint64_t> listed, FollowOptions options = {});
    // Stops and waits for the thread.
    ~MessageListFollower();

    MessageListFollower(const MessageListFollower&) = delete;
    MessageListFollower& operator=(const MessageListFollower&) = delete;

    void Stop();
    Status GetStatus() const;
    // The rows that arrived since the last call, in arriving order.
    std::vector<MessageRow> TakeRows();
    const std::string& Target() const { return m_target; }

    // How following knows a row again: its file, and its payload, time and
    // ESN, or why it has none.
    static std::uint64_t Identity(const MessageRow& row);

private:
    class Sink;

    void Add(MessageRow row);

    std::string m_target;
    // Made and touched by the thread alone.
    std::unordered_map<std::uint64_t, std::uint32_t> m_listed;
    mutable std::mutex m_mutex;
    std::vector<MessageRow> m_pending;
    std::atomic<bool> m_caughtUp{false};
    std::atomic<bool> m_gone{false};
    std::atomic<bool> m_finished{false};
    Follower m_follower;
    // Last, so that it is joined before the members it uses go.
    std::jthread m_thread;
};
