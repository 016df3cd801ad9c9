#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "fields/FieldRecord.h"
#include "output/ReportWriter.h"
#include "report/CoordinateTexts.h"

// CSV (RFC 4180, CRLF line ends): one header row, then one row per input,
// written as it comes, straight from the field tables. The columns are the
// JSON report's keys joined with dots (zeb3.rawLatitude.degrees), one per
// element of a list of numbers or flags (zeb1.alarmLevel.0); a list of texts
// (zeb3.groups) is one cell, joined by "; ". Cells of a reading the message
// has not are empty, and so are those of a value that is not there; an input
// that failed fills "input", "error" and what its origin tells (IMEI, MOMSN,
// a mail's gateway fields) alone.
// A text from outside has its control characters escaped as the text report
// shows them, so that no reader cuts a cell short.
class CsvReport : public ReportWriter {
public:
    explicit CsvReport(std::ostream& out);

    using ReportWriter::WriteDecoded;
    using ReportWriter::WriteError;
    void WriteDecoded(std::string_view input, const ResolvedInput& resolved,
                      const DecodedMessage& message, const InputOrigin& origin) override;
    void WriteError(std::string_view input, std::string_view error,
                    const InputOrigin& origin) override;
    void Finish() override;

    // The header's column names, in order.
    static const std::vector<std::string>& Columns();

private:
    void Begin();
    // Appends the cells of one input, without the line end; for an input that
    // failed, only those of the fields it has (FieldUse::Failure).
    void AppendRow(const FieldRecord& record, bool failure = false);
    void WriteRow();

    std::ostream& m_out;
    std::string m_row;
    bool m_begun = false;
    CoordinateTexts m_coordinates;
    std::string m_scratch;
};
