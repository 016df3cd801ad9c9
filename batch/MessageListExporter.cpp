/*
 * Runs one export on a thread of its own. Write gives the copied rows to ExportMessageRows and
 * commits the file unless the run was stopped; Cancel reaches it through the thread's stop token.
 * Callers poll GetOutcome, which shows a live row count until the finished outcome is set under
 * the mutex.
 */
#include "batch/MessageListExporter.h"

#include <utility>

#include "batch/MessageListExport.h"
#include "batch/ReplacingFile.h"

// Members start in the order of their declaration, so the path and the row count are read before
// the thread's closure moves the request away.
MessageListExporter::MessageListExporter(Request request)
    : m_path(request.path),
      m_total(request.rows.size()),
      m_thread([this, request = std::move(request)](std::stop_token stop) mutable { Write(stop, std::move(request)); }) {}

// The jthread asks for a stop and then joins, so destroying a running exporter cancels it and
// waits.
MessageListExporter::~MessageListExporter() = default;

void MessageListExporter::Cancel() { m_thread.request_stop(); }

MessageListExporter::Outcome MessageListExporter::GetOutcome() const {
    const std::lock_guard lock(m_mutex);
    Outcome outcome = m_outcome;
    outcome.rowsTotal = m_total;
    // The watch sets this count before each row, so for 3 rows it reaches 2; the outcome brings
    // the final 3.
    if (!outcome.finished) outcome.rowsWritten = m_written.load();
    return outcome;
}

MessageRow MessageListExporter::ExportCopy(const MessageRow& row) {
    MessageRow copy;
    copy.input = row.input;
    copy.resolved = row.resolved;
    copy.error = row.error;
    return copy;
}

void MessageListExporter::Write(const std::stop_token& stop, Request request) {
    Outcome outcome;
    ReplacingFile file(request.path);
    if (file.OpenError().empty()) {
        std::vector<const MessageRow*> rows;
        rows.reserve(request.rows.size());
        for (const MessageRow& row : request.rows) rows.push_back(&row);
        const MessageListExportResult result = ExportMessageRows(
            rows, *request.format, request.family, request.biasLatitude, request.biasLongitude, file.Stream(),
            [this, &stop](std::size_t written) {
                m_written = written;
                return !stop.stop_requested();
            });
        outcome.rowsWritten = result.rowsWritten;
        outcome.tally = result.tally;
        outcome.cancelled = result.stopped;
        // A stopped export is never committed: the old file stays.
        outcome.written = !result.stopped && file.Commit();
        if (!outcome.written && !outcome.cancelled) outcome.error = file.Error();
    } else {
        outcome.error = file.OpenError();
    }
    outcome.finished = true;
    const std::lock_guard lock(m_mutex);
    m_outcome = std::move(outcome);
}
