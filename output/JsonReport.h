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

    void WriteDecoded(std::string_view input, const ResolvedInput& resolved,
                      const DecodedMessage& message) override;
    // The error object carries only the input (cut when long) and the reason.
    void WriteError(std::string_view input, std::string_view error) override;

private:
    void AppendObject(const FieldRecord& record);
    void WriteLine();

    std::ostream& m_out;
    std::string m_line;
    CoordinateTexts m_coordinates;
};
