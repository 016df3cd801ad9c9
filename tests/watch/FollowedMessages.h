#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "watch/Follower.h"

// A follower run on a thread of its own, as the message list would run it,
// keeping every message it is given. Tests wait for what they expect with a
// generous deadline, and never time the follower.
class FollowedMessages : public FollowSink {
public:
    static constexpr std::chrono::seconds kDeadline{30};

    explicit FollowedMessages(FollowOptions options, FollowProgress progress = {});
    ~FollowedMessages() override;

    // Waits until `done` holds for the messages taken, or the deadline; the
    // messages are then read under the lock.
    bool WaitFor(const std::function<bool(const std::vector<WalkedInput>&)>& done,
                 std::chrono::seconds deadline = kDeadline);
    bool WaitForCount(std::size_t count) {
        return WaitFor([count](const auto& taken) { return taken.size() >= count; });
    }
    std::vector<WalkedInput> Taken();
    // Stops the follower and waits for its thread.
    void Stop();

    // Holds the follower inside its next Take until Release: the system's
    // queue of changes fills meanwhile.
    void HoldNextTake();
    void Release();

    std::atomic<int> changesLost{0};
    std::atomic<bool> caughtUp{false};

    bool Take(WalkedInput walked) override;
    void CaughtUp() override;
    void TargetGone() override { Count(m_gone); }
    void TargetBack() override { Count(m_back); }
    void ChangesLost() override { ++changesLost; }
    int Gone() const { return m_gone.load(); }
    int Back() const { return m_back.load(); }

private:
    void Count(std::atomic<int>& counter);

    std::atomic<int> m_gone{0};
    std::atomic<int> m_back{0};
    Follower m_follower;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<WalkedInput> m_taken;
    bool m_hold = false;
    bool m_holding = false;
    std::thread m_thread;
};

// The payload's 18 digits, or empty for a failure.
std::string PayloadOf(const WalkedInput& walked);
