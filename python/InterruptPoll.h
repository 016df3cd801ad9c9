#pragma once

#include <cstddef>
#include <exception>
#include <functional>

// Ctrl+C during a long call that runs without the interpreter: every so many
// steps the interpreter is taken back for a moment to do what needs it (the
// work given, then the signal handlers), and a KeyboardInterrupt (or
// whatever the work or a handler raised) is kept for the caller to raise
// once it is back in Python's hands. Python runs handlers on its main
// thread only; elsewhere the poll finds nothing.
class InterruptPoll {
public:
    explicit InterruptPoll(std::function<void()> whileHeld = {}) : m_whileHeld(std::move(whileHeld)) {}

    // Steps between two looks: a step takes a microsecond or so, a file a
    // few dozen, so that a look comes well within a second.
    static constexpr std::size_t kSteps = 4096;

    // True once an interrupt has been kept. Called without the interpreter.
    bool Poll();
    // The same, looking now; with the interpreter held.
    bool PollHeld();
    bool Interrupted() const { return m_error != nullptr; }
    // Raises the kept error, if any; with the interpreter held.
    void RaiseIfInterrupted();

private:
    std::function<void()> m_whileHeld;
    std::size_t m_steps = 0;
    std::exception_ptr m_error;
};
