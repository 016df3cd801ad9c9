/*
 * Builds a message's text block by passing one section object through the header and the page
 * writers in turn, each appending to the same output. The ZEB-1 part is always written; the page
 * value selects what follows it.
 */
#include "report/MessageTextReport.h"

#include "decode/HexDigits.h"
#include "report/BganTextReport.h"
#include "report/Zeb1TextReport.h"
#include "report/Zeb3TextReport.h"

void MessageTextReport::Append(std::string& out, std::string_view input, std::string_view timeText,
                               std::string_view esnText, const DecodedMessage& message) {
    ReportSection& section = m_section;
    section.Begin("", 0);
    section.AddOutsideText("Input", input);
    section.Add("Payload", HexDigits(message.payload));
    if (!timeText.empty()) section.AddOutsideText("Time", timeText);
    if (!esnText.empty()) section.AddOutsideText("ESN", esnText);
    // The header has to be in the output before the section is lent on, because a new Begin would
    // drop its rows.
    section.WriteTo(out);

    Zeb1TextReport::Write(section, message.zeb1Outcome, message.zeb1, out);
    switch (message.page) {
        case ResultPage::Zeb3Report:
            // The type number is read from the payload again, as the outcome and the fields are
            // passed separately.
            Zeb3TextReport::Write(section, Zeb3ReportDecoder::MessageType(message.payload),
                                  message.zeb3Outcome, message.zeb3, out);
            break;
        case ResultPage::BganStatus:
            BganTextReport::Write(section, message.bgan, out);
            break;
        case ResultPage::InvalidMessage:
            out += "ZEB-3 & Up: Invalid Message\n";
            break;
    }
    out += '\n';
}

std::string MessageTextReport::Text(std::string_view input, std::string_view timeText,
                                    std::string_view esnText, const DecodedMessage& message) {
    std::string text;
    // A temporary object suffices for one message, with no storage to reuse.
    MessageTextReport().Append(text, input, timeText, esnText, message);
    return text;
}
