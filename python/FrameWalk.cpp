#include "python/FrameWalk.h"

#include <utility>

#include "python/SingleInput.h"

FrameWalk::FrameWalk(FrameRows& rows, FrameTexts& texts)
    : m_rows(rows),
      m_walker(m_noStandardInput, StandardInputUse::InputList),
      m_interrupt([&texts] { texts.Take(); }) {}

void FrameWalk::Walk(std::string_view input, std::size_t line) {
    // A payload is walked without a question to the sink: the look is here.
    if (m_fault || m_interrupt.Poll()) return;
    if (input == InputResolver::kStandardInput)
        return Fail(input, SingleInput::StandardInputRefusal(), line);
    if (const std::string refusal = SingleInput::NulRefusal(input); !refusal.empty())
        return Fail(input, refusal, line);
    m_line = line;
    m_walker.Walk(input, *this);
}

void FrameWalk::Fail(std::string_view input, std::string_view error, std::size_t line) {
    if (Stopped()) return;
    WalkedInput walked;
    walked.input = input;
    walked.source = InputWalker::FileName(input);
    walked.resolution.errorMessage = error;
    m_line = line;
    Take(std::move(walked));
}

// Nothing may leave through the walker, which may stand on a library of C:
// a fault is kept, and the walk stops at the next question.
void FrameWalk::Take(WalkedInput walked) {
    if (m_fault) return;
    try {
        m_rows.AddWalked(walked, m_line);
    } catch (...) {
        m_fault = std::current_exception();
    }
}

bool FrameWalk::StopRequested() const { return m_fault != nullptr || m_interrupt.Poll(); }

bool FrameWalk::Stopped() const { return m_fault != nullptr || m_interrupt.Interrupted(); }

void FrameWalk::Raise() {
    if (m_fault) std::rethrow_exception(std::exchange(m_fault, nullptr));
    m_interrupt.RaiseIfInterrupted();
}
