#include "batch/MessageListFollower.h"

#include <utility>

#include "batch/MessageListReader.h"
#include "intake/InputWalker.h"
#include "intake/NotificationFile.h"
#include "watch/ContentHash.h"

namespace {

FollowOptions OptionsFor(std::string target, FollowOptions options) {
    options.target = std::move(target);
    options.newOnly = false;
    return options;
}

// A blank and a byte no text holds keep the parts of an identity apart.
constexpr std::string_view kApart{"\0\x1F", 2};

}  // namespace

// Hands the follower's messages to the list as rows, its stop request to
// the follower, and what it tells of the folder to the window's status line.
class MessageListFollower::Sink : public FollowSink {
public:
    Sink(MessageListFollower& owner, std::stop_token stop) : m_owner(owner), m_stop(std::move(stop)) {}

    bool Take(WalkedInput walked) override {
        // Named as the reader names the same message: "<file>#<number>", or
        // for a mail's attachment its own name, which the walker gives.
        const bool mail = walked.gateway.has_value();
        MessageRow row = MessageListReader::RowOf(std::move(walked));
        if (!mail) row.source = InputWalker::FileName(row.input);
        m_owner.Add(std::move(row));
        return true;
    }
    bool StopRequested() const override { return m_stop.stop_requested(); }
    void CaughtUp() override { m_owner.m_caughtUp = true; }
    void TargetGone() override { m_owner.m_gone = true; }
    void TargetBack() override { m_owner.m_gone = false; }

private:
    MessageListFollower& m_owner;
    std::stop_token m_stop;
};

MessageListFollower::MessageListFollower(std::string target, std::vector<std::uint64_t> listed,
                                         FollowOptions options)
    : m_target(target), m_follower(OptionsFor(std::move(target), std::move(options))) {
    // The rows listed are counted on the thread: a list of a million rows
    // does not hold the window.
    m_thread = std::jthread([this, listed = std::move(listed)](std::stop_token stop) {
        m_listed.reserve(listed.size());
        for (const std::uint64_t identity : listed) ++m_listed[identity];
        Sink sink(*this, std::move(stop));
        m_follower.Run(sink);
        m_finished = true;
    });
}

MessageListFollower::~MessageListFollower() { Stop(); }

void MessageListFollower::Stop() {
    m_thread.request_stop();
    m_follower.Stop();
}

MessageListFollower::Status MessageListFollower::GetStatus() const {
    return {m_caughtUp.load(), m_gone.load(), m_finished.load()};
}

std::vector<MessageRow> MessageListFollower::TakeRows() {
    std::vector<MessageRow> rows;
    const std::lock_guard lock(m_mutex);
    rows.swap(m_pending);
    return rows;
}

// Each row listed stands for one message: meeting it once uses it up, so a
// file that goes and comes again later with the same bytes is a new row.
void MessageListFollower::Add(MessageRow row) {
    if (const auto listed = m_listed.find(row.identity); listed != m_listed.end()) {
        if (--listed->second == 0) m_listed.erase(listed);
        return;
    }
    const std::lock_guard lock(m_mutex);
    m_pending.push_back(std::move(row));
}

// Not the notification's number: a text rotated, or read again from its
// start, numbers its notifications afresh.
std::uint64_t MessageListFollower::Identity(const MessageRow& row) {
    const auto address = NotificationFile::ParseInputName(row.input);
    std::uint64_t hash = ContentHash(InputWalker::FileName(address ? address->path : std::string_view(row.input)));
    hash = ContentHash(kApart, hash);
    if (row.resolved) {
        const Payload& payload = row.resolved->payload;
        hash = ContentHash(std::string_view(reinterpret_cast<const char*>(payload.data()), payload.size()), hash);
        hash = ContentHash(kApart, ContentHash(row.resolved->timeText, ContentHash(kApart, hash)));
        return ContentHash(row.resolved->esnText, hash);
    }
    return ContentHash(row.error, ContentHash("!", hash));
}
