#include "cli/TextReport.h"

#include <ostream>

#include "cli/BganTextReport.h"
#include "cli/ReportSection.h"
#include "cli/ShownText.h"
#include "cli/Zeb1TextReport.h"
#include "cli/Zeb3TextReport.h"

void TextReport::Write(std::ostream& out, const std::string& input, const ResolvedInput& resolved,
                       const DecodedMessage& message) {
    ReportSection heading("");
    heading.Add("Input", input);
    heading.Add("Payload", ShownText::PayloadDigits(message.payload));
    if (!resolved.timeText.empty()) heading.Add("Time", resolved.timeText);
    if (!resolved.esnText.empty()) heading.Add("ESN", resolved.esnText);
    heading.Write(out, 0);

    Zeb1TextReport::Write(out, message.zeb1Outcome, message.zeb1);
    switch (message.page) {
        case ResultPage::Zeb3Report:
            Zeb3TextReport::Write(out, Zeb3ReportDecoder::MessageType(message.payload),
                                  message.zeb3Outcome, message.zeb3);
            break;
        case ResultPage::BganStatus:
            BganTextReport::Write(out, message.bgan);
            break;
        case ResultPage::InvalidMessage:
            out << "ZEB-3 & Up: Invalid Message\n";
            break;
    }
    out << '\n';
}
