#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "batch/MessageRow.h"
#include "output/MapFamily.h"
#include "output/MapTally.h"
#include "output/ReportFormat.h"

// Writes rows of the message list to a file on a thread of its own, through
// ExportMessageRows, so that the window goes on answering while a hundred
// thousand rows are written. The file takes the place of one of its name
// only once it is complete (ReplacingFile): a cancel, a full disk or a
// folder that cannot be written leaves the old file as it was.
class MessageListExporter {
public:
    struct Request {
        std::vector<MessageRow> rows;  // copies: the list may read afresh meanwhile
        const ReportFormat* format = nullptr;
        MapFamily family = MapFamily::Zeb3;
        std::int32_t biasLatitude = 0;
        std::int32_t biasLongitude = 0;
        std::string path;  // UTF-8
    };

    struct Outcome {
        bool finished = false;
        bool written = false;    // the file is in place, complete
        bool cancelled = false;
        std::size_t rowsWritten = 0;
        std::size_t rowsTotal = 0;
        std::string error;       // why it was not written
        std::optional<MapTally> tally;
    };

    explicit MessageListExporter(Request request);  // starts writing
    ~MessageListExporter();

    MessageListExporter(const MessageListExporter&) = delete;
    MessageListExporter& operator=(const MessageListExporter&) = delete;

    // Asks the thread to stop and returns at once: it stops before the next row.
    void Cancel();
    Outcome GetOutcome() const;
    const std::string& Path() const { return m_path; }

    // A copy of a row with what its export needs: no decoded message.
    static MessageRow ExportCopy(const MessageRow& row);

private:
    void Write(const std::stop_token& stop, Request request);

    std::string m_path;
    std::size_t m_total;
    std::atomic<std::size_t> m_written{0};
    mutable std::mutex m_mutex;
    Outcome m_outcome;
    std::jthread m_thread;
};
