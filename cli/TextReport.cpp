#include "cli/TextReport.h"

#include <ostream>

#include "cli/BganTextReport.h"
#include "cli/Zeb1TextReport.h"
#include "cli/Zeb3TextReport.h"
#include "decode/HexDigits.h"

TextReport::TextReport(std::ostream& out) : m_out(out) {}

void TextReport::WriteDecoded(std::string_view input, const ResolvedInput& resolved,
                              const DecodedMessage& message) {
    m_text.clear();
    ReportSection& section = m_section;
    section.Begin("", 0);
    section.AddOutsideText("Input", input);
    section.Add("Payload", HexDigits(message.payload));
    if (!resolved.timeText.empty()) section.AddOutsideText("Time", resolved.timeText);
    if (!resolved.esnText.empty()) section.AddOutsideText("ESN", resolved.esnText);
    section.WriteTo(m_text);

    Zeb1TextReport::Write(section, message.zeb1Outcome, message.zeb1, m_text);
    switch (message.page) {
        case ResultPage::Zeb3Report:
            Zeb3TextReport::Write(section, Zeb3ReportDecoder::MessageType(message.payload),
                                  message.zeb3Outcome, message.zeb3, m_text);
            break;
        case ResultPage::BganStatus:
            BganTextReport::Write(section, message.bgan, m_text);
            break;
        case ResultPage::InvalidMessage:
            m_text += "ZEB-3 & Up: Invalid Message\n";
            break;
    }
    m_text += '\n';
    m_out.write(m_text.data(), static_cast<std::streamsize>(m_text.size()));
}

void TextReport::WriteError(std::string_view, std::string_view) {}
