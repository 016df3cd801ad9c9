#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "output/ReportWriter.h"
#include "report/MessageTextReport.h"

// The readable block of each decoded input, written as it comes.
class TextReport : public ReportWriter {
public:
    explicit TextReport(std::ostream& out);

    using ReportWriter::WriteDecoded;
    using ReportWriter::WriteError;
    void WriteDecoded(std::string_view input, const ResolvedInput& resolved,
                      const DecodedMessage& message, const InputOrigin& origin) override;
    // Errors go to standard error alone; the text report has no block for them.
    void WriteError(std::string_view input, std::string_view error,
                    const InputOrigin& origin) override;

private:
    std::ostream& m_out;
    MessageTextReport m_report;
    std::string m_text;
};
