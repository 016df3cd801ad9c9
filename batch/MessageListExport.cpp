/*
 * Writes message rows to a stream through a writer that the format makes. A resolved row is
 * decoded with the given bias and written as a message, and one that did not resolve is written as
 * its error. The watch and the stream are asked before each row, and a stopped run returns before
 * the report is finished.
 */
#include "batch/MessageListExport.h"

#include <memory>
#include <ostream>

#include "output/ReportWriter.h"
#include "report/PayloadDecoder.h"

// No track: the list exports its messages, not a journey through them.
MessageListExportResult ExportMessageRows(std::span<const MessageRow* const> rows,
                                          const ReportFormat& format, MapFamily family,
                                          std::int32_t biasLatitude, std::int32_t biasLongitude,
                                          std::ostream& out, const ExportWatch& keepGoing) {
    const std::unique_ptr<ReportWriter> writer = format.make(out, WriterSettings{family, false});
    DecodedMessage message;
    MessageListExportResult result;
    for (const MessageRow* row : rows) {
        // A failed stream leaves `stopped` false, so the closing steps still run and `written`
        // tells of the failure.
        if (!out.good()) break;
        if (keepGoing && !keepGoing(result.rowsWritten)) {
            result.stopped = true;
            break;
        }
        if (row->resolved) {
            PayloadDecoder::Decode(row->resolved->payload, biasLatitude, biasLongitude, message);
            writer->WriteDecoded(row->input, *row->resolved, message, row->Origin());
        } else {
            writer->WriteError(row->input, row->error, row->Origin());
        }
        ++result.rowsWritten;
    }
    if (result.stopped) return result;
    writer->Finish();
    out.flush();
    result.written = out.good();
    if (const MapTally* tally = writer->Tally()) result.tally = *tally;
    return result;
}
