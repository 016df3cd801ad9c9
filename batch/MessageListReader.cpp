/*
 * Reads paths on a thread of its own and queues a row for each message the walker gives. Read
 * walks the paths in order, Sink turns what the walker reports into rows and progress counts, and
 * Add queues the rows under the mutex until TakeRows swaps them out. Progress lives in atomics, so
 * polling it never waits for the lock.
 */
#include "batch/MessageListReader.h"

#include <sstream>

#include "batch/MessageListFollower.h"
#include "intake/InputWalker.h"
#include "report/PayloadDecoder.h"

MessageRow MessageListReader::RowOf(WalkedInput walked) {
    MessageRow row;
    row.source = std::move(walked.source);
    row.input = std::move(walked.input);
    row.imei = std::move(walked.imei);
    row.momsn = std::move(walked.momsn);
    if (walked.gateway) row.gateway = std::make_shared<const GatewayFields>(std::move(*walked.gateway));
    if (!walked.resolution.resolved) {
        row.error = std::move(walked.resolution.errorMessage);
    } else {
        row.resolved = std::move(walked.resolution.resolved);
        row.message.emplace();
        PayloadDecoder::Decode(row.resolved->payload, 0, 0, *row.message);
    }
    // Identity reads the input and either the resolved payload or the error, so it must come after
    // those are set.
    row.identity = MessageListFollower::Identity(row);
    return row;
}

// Hands the walker's messages to the reader as rows, and its stop request to
// the walker.
class MessageListReader::Sink : public InputWalkerSink {
public:
    Sink(MessageListReader& reader, const std::stop_token& stop) : m_reader(reader), m_stop(stop) {}

    void Take(WalkedInput walked) override { m_reader.Add(RowOf(std::move(walked))); }
    // The folder itself was counted as one path, and its files replace it: 3 paths, one a folder
    // of 10 files, make 3 + 9 = 12. A count of 0 wraps round in unsigned arithmetic and takes one
    // off.
    void FolderListed(std::size_t count) override { m_reader.m_total += count - 1; }
    // A file stopped inside keeps its bytes, to tell where the reading stopped.
    void FileDone() override {
        ++m_reader.m_done;
        if (StopRequested()) return;
        m_reader.m_fileBytesRead = 0;
        m_reader.m_fileBytes = 0;
    }
    bool StopRequested() const override { return m_stop.stop_requested(); }
    void FileProgress(std::uint64_t bytesRead, std::uint64_t size) override {
        // The size is stored first and GetProgress loads it last, so a byte count seen there comes
        // with this size or a later one.
        m_reader.m_fileBytes = size;
        m_reader.m_fileBytesRead = bytesRead;
    }

private:
    MessageListReader& m_reader;
    const std::stop_token& m_stop;
};

MessageListReader::MessageListReader(std::vector<std::string> paths)
    : m_total(paths.size()),
      m_thread([this, paths = std::move(paths)](std::stop_token stop) { Read(stop, paths); }) {}

MessageListReader::~MessageListReader() = default;

void MessageListReader::Cancel() { m_thread.request_stop(); }

MessageListReader::Progress MessageListReader::GetProgress() const {
    Progress progress;
    // Read stores this flag last, so loading it first means that with `finished` true the values
    // loaded after it are final.
    progress.finished = m_finished.load();
    progress.cancelled = m_cancelled.load();
    progress.done = m_done.load();
    progress.total = m_total.load();
    progress.fileBytesRead = m_fileBytesRead.load();
    progress.fileBytes = m_fileBytes.load();
    return progress;
}

std::vector<MessageRow> MessageListReader::TakeRows() {
    std::vector<MessageRow> rows;
    const std::lock_guard lock(m_mutex);
    rows.swap(m_pending);
    return rows;
}

// The reader has no standard input: "-" among the paths is a row with its error.
void MessageListReader::Read(const std::stop_token& stop, const std::vector<std::string>& paths) {
    std::istringstream noStandardInput;
    InputWalker walker(noStandardInput);
    Sink sink(*this, stop);
    for (const std::string& path : paths) {
        if (stop.stop_requested()) break;
        walker.Walk(path, sink);
    }
    // A stop asked for after the last path was walked, but before this line, still counts as
    // cancelled.
    m_cancelled = stop.stop_requested();
    m_finished = true;
}

void MessageListReader::Add(MessageRow row) {
    const std::lock_guard lock(m_mutex);
    m_pending.push_back(std::move(row));
}
