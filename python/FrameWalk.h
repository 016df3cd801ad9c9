#pragma once

#include <cstddef>
#include <exception>
#include <sstream>
#include <string>
#include <string_view>

#include "intake/InputWalker.h"
#include "python/FrameRows.h"
#include "python/FrameTexts.h"
#include "python/InterruptPoll.h"

// Walks inputs into a frame's rows as the command line walks its INPUT
// arguments and the lines of --lines, through the one input walker: a
// folder gives a row for each of its files, a text of notifications or a
// mailbox one for each message, each with the message list's cells where
// the frame has them. Runs without the interpreter; Ctrl+C stops the walk
// between two messages.
class FrameWalk : public InputWalkerSink {
public:
    // Every so many rows, `texts` takes theirs.
    FrameWalk(FrameRows& rows, FrameTexts& texts);

    // One input, as an argument (`line` 0) or on a line of a list, which
    // its failures then name ("line 4: ...").
    void Walk(std::string_view input, std::size_t line = 0);
    // A row for an input that failed before it was walked.
    void Fail(std::string_view input, std::string_view error, std::size_t line = 0);

    // True once Ctrl+C or a fault stopped the walk; Raise raises it, with
    // the interpreter held.
    bool Stopped() const;
    void Raise();

    void Take(WalkedInput walked) override;
    bool StopRequested() const override;

private:
    FrameRows& m_rows;
    std::istringstream m_noStandardInput;
    InputWalker m_walker;
    std::size_t m_line = 0;
    mutable InterruptPoll m_interrupt;
    std::exception_ptr m_fault;
};
