/*
 * Runs a follower on its own thread and gathers what it delivers, for a test thread to inspect.
 * Take and CaughtUp arrive on the follower's thread, while the waiting and holding calls come from
 * the test. One mutex guards the messages and the hold flag, and one condition variable wakes both
 * sides.
 */
#include "tests/watch/FollowedMessages.h"

#include "decode/HexDigits.h"

// The thread is declared last in the class, so the mutex and the list exist before Run can call
// back.
FollowedMessages::FollowedMessages(FollowOptions options, FollowProgress progress)
    : m_follower(std::move(options), std::move(progress)),
      m_thread([this] { m_follower.Run(*this); }) {}

FollowedMessages::~FollowedMessages() { Stop(); }

void FollowedMessages::Stop() {
    // A follower held in Take would never return from Run, and the join would wait forever.
    Release();
    m_follower.Stop();
    if (m_thread.joinable()) m_thread.join();
}

bool FollowedMessages::Take(WalkedInput walked) {
    std::unique_lock lock(m_mutex);
    // Stored before the hold, so a test can see the message while the follower is stuck on it.
    m_taken.push_back(std::move(walked));
    m_changed.notify_all();
    if (m_hold) {
        m_holding = true;
        m_changed.wait(lock, [this] { return !m_hold; });
    }
    return true;
}

void FollowedMessages::CaughtUp() {
    // The flag is atomic, but without the lock a waiter could miss the wake-up between its check
    // and its sleep.
    const std::lock_guard lock(m_mutex);
    caughtUp = true;
    m_changed.notify_all();
}

void FollowedMessages::HoldNextTake() {
    const std::lock_guard lock(m_mutex);
    m_hold = true;
}

void FollowedMessages::Release() {
    const std::lock_guard lock(m_mutex);
    m_hold = false;
    m_changed.notify_all();
}

bool FollowedMessages::WaitFor(const std::function<bool(const std::vector<WalkedInput>&)>& done,
                               std::chrono::seconds deadline) {
    std::unique_lock lock(m_mutex);
    // The predicate runs with the mutex held, so it must not call Taken, which locks it again.
    return m_changed.wait_for(lock, deadline, [&] { return done(m_taken); });
}

std::vector<WalkedInput> FollowedMessages::Taken() {
    const std::lock_guard lock(m_mutex);
    return m_taken;
}

void FollowedMessages::Count(std::atomic<int>& counter) {
    const std::lock_guard lock(m_mutex);
    ++counter;
    m_changed.notify_all();
}

std::string PayloadOf(const WalkedInput& walked) {
    return walked.resolution.resolved ? HexDigits(walked.resolution.resolved->payload) : "";
}
