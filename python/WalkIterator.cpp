/*
 * Hands JSON results to Python one at a time, walking each input of a source through one walker
 * and one decoder. Next first empties m_results, then waits while the worker is busy, and only
 * then asks the source for another input, which it walks itself or posts to the worker as m_job.
 * As long as one Python thread at a time calls Next, this order keeps the walker and the decoder,
 * which no lock guards, on one thread at a time. m_mutex guards the queue, the job and m_busy.
 */
#include "python/WalkIterator.h"

#include <chrono>

#include "intake/AttachmentFile.h"
#include "intake/InputLines.h"
#include "intake/InputResolver.h"
#include "intake/NotificationFile.h"
#include "python/PythonItems.h"
#include "python/SingleInput.h"
#include "report/PayloadDecoder.h"

namespace py = pybind11;

namespace {

// Results waiting to be taken, at most: enough to keep the thread busy while
// Python makes its dicts.
constexpr std::size_t kWaitingResults = 64;

// How often a wait looks for Ctrl+C.
constexpr std::chrono::milliseconds kSignalCheck{100};

}  // namespace

// The walker's messages as JSON objects, into the queue of results; on the
// thread it waits while the queue is full, and stops when asked.
class WalkIterator::Sink : public InputWalkerSink {
public:
    Sink(WalkIterator& owner, std::size_t line, const std::stop_token& stop)
        : m_owner(owner), m_line(line), m_stop(stop) {}

    void Take(WalkedInput walked) override {
        JsonDecoder& decoder = m_owner.m_decoder;
        const JsonOutcome outcome =
            walked.resolution.resolved || m_line == 0
                ? decoder.Report(walked.input, walked.resolution, walked.Origin())
                : decoder.Refuse(walked.input,
                                 InputLines::OnLine(m_line, walked.resolution.errorMessage),
                                 walked.Origin());
        std::unique_lock lock(m_owner.m_mutex);
        const auto room = [this] { return m_owner.m_results.size() < kWaitingResults; };
        // A stop ends this wait even with the queue full; the result is then added all the same.
        if (!room()) m_owner.m_spaceFreed.wait(lock, m_stop, room);
        // Copied into the queue, since outcome.json is a view that the decoder's next call
        // invalidates.
        m_owner.m_results.emplace_back(outcome.json);
        if (m_owner.m_busy) m_owner.m_resultsChanged.notify_one();
    }

    bool StopRequested() const override { return m_stop.stop_requested(); }

private:
    WalkIterator& m_owner;
    std::size_t m_line;
    std::stop_token m_stop;
};

WalkIterator::WalkIterator(Source source, const Bias& bias)
    : m_source(std::move(source)),
      m_decoder(bias),
      m_walker(m_noStandardInput, StandardInputUse::InputList),
      m_worker([this](const std::stop_token& stop) { Work(stop); }) {}

// The waits of the thread end on the stop itself.
WalkIterator::~WalkIterator() { m_worker.request_stop(); }

// Payloads, attachments and single notifications give one message each.
bool WalkIterator::MayGiveMany(const std::string& input) {
    return input != InputResolver::kStandardInput && !InputResolver::PayloadFromArgument(input) &&
           !IsAttachmentFileName(input) && !NotificationFile::ParseInputName(input);
}

// Runs on Python's thread or on the worker. A refusal goes through the sink as a walked input
// does, so it keeps its place among the results and gets its line number.
void WalkIterator::Walk(const WalkItem& item, const std::stop_token& stop) {
    Sink sink(*this, item.line, stop);
    std::string refusal = item.fault;
    if (refusal.empty() && item.input == InputResolver::kStandardInput)
        refusal = JsonDecoder::StandardInputRefusal();
    if (refusal.empty()) refusal = SingleInput::NulRefusal(item.input);
    if (!refusal.empty()) {
        WalkedInput walked;
        walked.input = item.input;
        walked.resolution.errorMessage = std::move(refusal);
        sink.Take(std::move(walked));
        return;
    }
    m_walker.Walk(item.input, sink);
}

void WalkIterator::Work(const std::stop_token& stop) {
    while (true) {
        std::unique_lock lock(m_mutex);
        // False only when a stop is asked for and no job is posted.
        if (!m_jobPosted.wait(lock, stop, [this] { return m_job.has_value(); })) return;
        const WalkItem item = std::move(*m_job);
        m_job.reset();
        // Walked unlocked, so that Next can take results meanwhile; m_busy stays true until the
        // end, so no second job is posted.
        lock.unlock();
        // Nothing may leave the thread's function: it would end the process.
        try {
            Walk(item, stop);
        } catch (const std::exception& failure) {
            // Results queued before the failure stay, and the error object follows them.
            Sink(*this, item.line, stop).Take(WalkedInput{
                item.input, {}, {}, {}, InputResolution{std::nullopt, failure.what()}});
        }
        lock.lock();
        m_busy = false;
        m_resultsChanged.notify_one();
    }
}

// Without the interpreter, so that other Python threads run meanwhile.
void WalkIterator::WaitForResults() {
    while (true) {
        {
            py::gil_scoped_release release;
            // Declared after the release, so the mutex is let go before the interpreter is taken
            // back. Holding it while waiting for the interpreter could deadlock with a thread in
            // Next, which locks in the opposite order.
            std::unique_lock lock(m_mutex);
            if (m_resultsChanged.wait_for(lock, kSignalCheck,
                                          [this] { return !m_results.empty() || !m_busy; }))
                return;
        }
        if (PyErr_CheckSignals() != 0) throw py::error_already_set();
    }
}

py::object WalkIterator::Next() {
    while (true) {
        {
            std::unique_lock lock(m_mutex);
            if (!m_results.empty()) {
                const std::string json = std::move(m_results.front());
                m_results.pop_front();
                if (m_busy) m_spaceFreed.notify_one();
                lock.unlock();
                return PythonItems::Result(json);
            }
            if (m_busy) {
                lock.unlock();
                WaitForResults();
                continue;
            }
            // Reached only with the queue empty and the worker idle, so no result is lost at the
            // end.
            if (m_sourceEnded) throw py::stop_iteration();
        }
        WalkItem item;
        if (!m_source(item)) {
            m_sourceEnded = true;
            continue;
        }
        // A line with a fault is refused at once, whatever its text looks like.
        if (!MayGiveMany(item.input) || !item.fault.empty()) {
            Walk(item, m_worker.get_stop_token());
            continue;
        }
        std::lock_guard lock(m_mutex);
        m_job = std::move(item);
        m_busy = true;
        m_jobPosted.notify_one();
    }
}
