#pragma once

#include <cstddef>
#include <iosfwd>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "output/JsonReport.h"
#include "output/ReportWriter.h"

// CSV (RFC 4180, CRLF line ends): one header row, then one row per input,
// written as it comes. The columns are the JSON report's keys flattened with
// dots (zeb3.rawLatitude.degrees), one per element of a list of numbers or
// flags (zeb1.alarmLevel.0); a list of texts (zeb3.groups) is one cell,
// joined by "; ". Null and absent values are empty cells; an input that
// failed fills "input" and "error" alone. Each row is the JSON report's
// object read back, so that the two can never tell a message differently.
class CsvReport : public ReportWriter {
public:
    explicit CsvReport(std::ostream& out);

    void WriteDecoded(std::string_view input, const ResolvedInput& resolved,
                      const DecodedMessage& message) override;
    void WriteError(std::string_view input, std::string_view error) override;
    void Finish() override;

    // The header's column names, in order.
    static const std::vector<std::string>& Columns();

private:
    void Begin();
    void WriteRow(const std::string& json);
    // The cells as they stand.
    void WriteRow();

    std::ostream& m_out;
    std::ostringstream m_json;
    JsonReport m_jsonReport;
    std::vector<std::string> m_cells;
    std::string m_row;
    bool m_begun = false;
};
