#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <sstream>
#include <stop_token>
#include <string>
#include <thread>

#include <pybind11/pybind11.h>

#include "intake/BiasText.h"
#include "intake/InputWalker.h"
#include "python/JsonDecoder.h"

// One input for the walk, as its source names it.
struct WalkItem {
    std::string input;
    std::size_t line = 0;  // the line of a list it stands on, from 1; 0 for none
    std::string fault;     // why the line names nothing (too long), or empty
};

// The iterator that decode_inputs and decode_lines return: each input walked
// as the command line walks its INPUT arguments, through the one input
// walker, so that a folder gives its files and a text of notifications one
// result for each, in flat memory however many there are. An input that gives
// one message is walked when it is taken; one that may give many (a folder,
// a text of notifications) on a thread of the iterator's own that stops,
// within a result, when the iterator is dropped, and hands its results over
// a few at a time. Python's objects are touched on Python's thread alone.
class WalkIterator {
public:
    // Called on Python's thread, with the interpreter held: the next input,
    // or false at the end. It may raise.
    using Source = std::function<bool(WalkItem&)>;

    WalkIterator(Source source, const Bias& bias);
    ~WalkIterator();
    WalkIterator(const WalkIterator&) = delete;
    WalkIterator& operator=(const WalkIterator&) = delete;

    // The next result; a failed input gives its error object, as --json
    // writes it, and the inputs after it are still walked.
    pybind11::object Next();

private:
    class Sink;

    void Walk(const WalkItem& item, const std::stop_token& stop);
    void Work(const std::stop_token& stop);
    void WaitForResults();
    static bool MayGiveMany(const std::string& input);

    Source m_source;
    JsonDecoder m_decoder;
    std::istringstream m_noStandardInput;
    InputWalker m_walker;

    std::mutex m_mutex;
    // Each waiter has its own, so that no thread is woken for another's news.
    std::condition_variable_any m_jobPosted;     // the thread waits for a job
    std::condition_variable_any m_spaceFreed;    // the thread waits for room in m_results
    std::condition_variable m_resultsChanged;    // Python waits for a result or an idle thread
    std::deque<std::string> m_results;
    std::optional<WalkItem> m_job;  // for the thread
    bool m_busy = false;            // the thread walks m_job
    bool m_sourceEnded = false;
    // Last, so that it is stopped and joined before the members it uses go.
    std::jthread m_worker;
};
