#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "fields/FieldRecord.h"
#include "output/ReportWriter.h"
#include "report/CoordinateTexts.h"

// One JSON object per input, one per line (JSON Lines): the fields of the
// field tables under their keys, in the tables' order. Flags are booleans,
// coordinates {"value", "text", "degrees"} with the text that the page's
// edit shows and signed decimal degrees (null for the invalid-position
// values); a reading the message has not (the ZEB-3 report of a BGAN status
// message) is null. Each line is written into one buffer, reused from one
// input to the next, and handed to the stream whole.
class JsonReport : public ReportWriter {
public:
    explicit JsonReport(std::ostream& out);

    using ReportWriter::WriteDecoded;
    using ReportWriter::WriteError;
    void WriteDecoded(std::string_view input, const ResolvedInput& resolved,
                      const DecodedMessage& message, const InputOrigin& origin) override;
    // The error object carries the input (cut when long), a mail's gateway
    // fields (those of FieldUse::Failure) where it came from a mail, and the
    // reason.
    void WriteError(std::string_view input, std::string_view error,
                    const InputOrigin& origin) override;

private:
    void AppendObject(const FieldRecord& record);
    void AppendFailure(const FieldRecord& record);
    void WriteLine();

    std::ostream& m_out;
    std::string m_line;
    CoordinateTexts m_coordinates;
};
