/*
 * Exports list rows by feeding them, in the order given, to one ReportWriter chosen by format.
 * Rows with a resolved input are decoded again and written as messages, the others as errors, and
 * the writer is finished once at the end.
 */
#include "batch/MessageListExport.h"

#include <memory>
#include <ostream>

#include "cli/CsvReport.h"
#include "cli/GeoJsonReport.h"
#include "cli/GpxReport.h"
#include "cli/KmlReport.h"
#include "report/PayloadDecoder.h"

namespace {

// No track: the list exports its messages, not a journey through them.
std::unique_ptr<ReportWriter> MakeWriter(ExportFormat format, MapFamily family, std::ostream& out,
                                         std::ostream& err) {
    switch (format) {
        case ExportFormat::GeoJson: return std::make_unique<GeoJsonReport>(out, err, family, false);
        case ExportFormat::Kml: return std::make_unique<KmlReport>(out, err, family, false);
        case ExportFormat::Gpx: return std::make_unique<GpxReport>(out, err, family, false);
        case ExportFormat::Csv: break;
    }
    return std::make_unique<CsvReport>(out);
}

}  // namespace

bool ExportMessageRows(std::span<const MessageRow* const> rows, ExportFormat format,
                       MapFamily family, std::int32_t biasLatitude, std::int32_t biasLongitude,
                       std::ostream& out, std::ostream& err) {
    const std::unique_ptr<ReportWriter> writer = MakeWriter(format, family, out, err);
    // One message object serves every row, each Decode filling it anew.
    DecodedMessage message;
    for (const MessageRow* row : rows) {
        // Once the stream has failed there is no point in decoding the remaining rows; the result
        // below is then false.
        if (!out.good()) break;
        if (row->resolved) {
            // Decodes from the payload rather than using row->message, which was decoded with no
            // bias.
            PayloadDecoder::Decode(row->resolved->payload, biasLatitude, biasLongitude, message);
            writer->WriteDecoded(row->input, *row->resolved, message);
        } else {
            writer->WriteError(row->input, row->error);
        }
    }
    // Runs for an empty list and after an early break too.
    writer->Finish();
    out.flush();
    return out.good();
}
