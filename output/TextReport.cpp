/*
 * Builds each input's block in a string kept between calls, then writes it to the stream in one
 * go.
 */
#include "output/TextReport.h"

#include <ostream>

#include "output/InputRecord.h"

// The stream is held by reference and must outlive the writer.
TextReport::TextReport(std::ostream& out) : m_out(out) {}

void TextReport::WriteDecoded(std::string_view input, const ResolvedInput& resolved,
                              const DecodedMessage& message, const InputOrigin& origin) {
    m_text.clear();
    m_report.Append(m_text, InputRecord(input, resolved, message, origin));
    m_out.write(m_text.data(), static_cast<std::streamsize>(m_text.size()));
}

void TextReport::WriteError(std::string_view, std::string_view, const InputOrigin&) {}
