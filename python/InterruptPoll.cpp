/*
 * Counts steps without the interpreter and takes it back on step 4096 for the given work and the
 * signal handlers. Once an error is kept, further polls return at once, until RaiseIfInterrupted
 * throws it and clears it.
 */
#include "python/InterruptPoll.h"

#include <utility>

#include <pybind11/pybind11.h>

namespace py = pybind11;

bool InterruptPoll::Poll() {
    if (m_error) return true;
    if (++m_steps < kSteps) return false;
    m_steps = 0;
    const py::gil_scoped_acquire acquire;
    return PollHeld();
}

bool InterruptPoll::PollHeld() {
    if (m_error) return true;
    try {
        if (m_whileHeld) m_whileHeld();
        if (PyErr_CheckSignals() != 0) throw py::error_already_set();
    } catch (...) {
        m_error = std::current_exception();
    }
    return m_error != nullptr;
}

void InterruptPoll::RaiseIfInterrupted() {
    if (m_error) std::rethrow_exception(std::exchange(m_error, nullptr));
}
