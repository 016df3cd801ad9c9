#pragma once

#include <cstdint>

#include "intake/WalkedInput.h"

// Where a follower's messages go: the command line's writer, or the message
// list's rows. Called on the follower's thread.
class FollowSink {
public:
    virtual ~FollowSink() = default;

    // One message, or one failure, as it arrives; returns once it has been
    // written. False when it could not be: following ends, and the message
    // is not recorded as taken.
    virtual bool Take(WalkedInput walked) = 0;
    // How far the sink's output has been written, recorded with each message
    // taken, so that a restart can cut off what came after.
    virtual std::uint64_t Written() const { return 0; }
    // Asked at least every 50 ms, and between messages; true ends following.
    virtual bool StopRequested() const { return false; }
    // What was there when following began has all been taken.
    virtual void CaughtUp() {}
    // The followed folder or file has gone away, or is back.
    virtual void TargetGone() {}
    virtual void TargetBack() {}
    // The system lost count of changes; the folder is being listed afresh.
    virtual void ChangesLost() {}
};
