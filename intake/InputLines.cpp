/*
 * Hands out the non-blank lines of a stream one by one, numbered, with a fault set on a line over
 * the limit. The stream is read through m_buffer, m_text and m_reader, each built on the one
 * before.
 */
#include "intake/InputLines.h"

#include "geo/TextTrim.h"
#include "intake/InputEcho.h"
#include "intake/InputResolver.h"

InputLines::InputLines(std::istream& in, std::size_t lineLimit)
    : m_buffer(in), m_text(&m_buffer), m_reader(m_text, lineLimit), m_lineLimit(lineLimit) {}

std::string_view InputLines::Input(std::string_view line) {
    while (line.ends_with('\r')) line.remove_suffix(1);
    const std::string_view trimmed = TrimWhiteSpace(line);
    // Blanks are dropped only where the trimmed text reads as a payload; other input keeps them.
    // Either result is a view into the caller's line.
    return InputResolver::PayloadFromArgument(trimmed) ? trimmed : line;
}

std::string InputLines::OnLine(std::size_t number, std::string_view message) {
    return "line " + std::to_string(number) + ": " + std::string(message);
}

bool InputLines::Next(InputLine& line) {
    std::string_view text;
    while (true) {
        const LineReader::Status status = m_reader.Next(text);
        // The end of the stream and a failed read both give false, so the return value alone does
        // not tell them apart.
        if (status == LineReader::Status::End || status == LineReader::Status::Failed) return false;
        // Counted before blank lines are skipped, so the number is the line's place in the stream.
        ++m_number;
        line.number = m_number;
        line.fault.clear();
        // Whatever lies beyond the limit is unread: the line is not blank.
        if (status == LineReader::Status::TooLong) {
            line.input = text;
            line.fault = "\"" + InputEcho::Shown(text) + "\" (" +
                         std::to_string(m_reader.LineLength()) +
                         " bytes, cut) is longer than any input, which is " +
                         std::to_string(m_lineLimit) + " bytes at most; it is not decoded";
            return true;
        }
        if (TrimWhiteSpace(text).empty()) continue;
        line.input = Input(text);
        return true;
    }
}
