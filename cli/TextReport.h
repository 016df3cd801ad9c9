#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "cli/ReportSection.h"
#include "cli/ReportWriter.h"

// The readable block for one decoded input: the input, the payload, the
// notification's time and ESN, then what the "ZEB-1" and "ZEB-3 && Up" tabs
// show, under the pages' own labels. Only the fields of the message's kind are
// listed. Texts from outside are shown with their control characters escaped.
class TextReport : public ReportWriter {
public:
    explicit TextReport(std::ostream& out);

    void WriteDecoded(std::string_view input, const ResolvedInput& resolved,
                      const DecodedMessage& message) override;
    // Errors go to standard error alone; the text report has no block for them.
    void WriteError(std::string_view input, std::string_view error) override;

private:
    std::ostream& m_out;
    ReportSection m_section;
    std::string m_text;
};
