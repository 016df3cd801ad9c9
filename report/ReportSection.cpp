/*
 * Gathers labelled values and writes them as an aligned block. Begin empties the section, the Add
 * calls append value text to one shared string, and WriteTo measures the labels before printing
 * any row.
 */
#include "report/ReportSection.h"

#include <algorithm>
#include <charconv>

#include "report/Utf8Text.h"

void ReportSection::Begin(std::string_view title, int indent) {
    m_title.assign(title);
    m_indent = indent;
    // Clearing normally keeps the capacity, which is what makes reuse cheap.
    m_rows.clear();
    m_values.clear();
}

// Rows hold offsets, not views, because the shared string may move as it grows.
void ReportSection::EndRow(std::string_view label, std::size_t valueBegin) {
    m_rows.push_back({label, valueBegin, m_values.size()});
}

void ReportSection::Add(std::string_view label, std::string_view value) {
    const std::size_t begin = m_values.size();
    m_values.append(value);
    EndRow(label, begin);
}

void ReportSection::Add(std::string_view label, std::initializer_list<std::string_view> parts) {
    const std::size_t begin = m_values.size();
    for (std::string_view part : parts) m_values.append(part);
    EndRow(label, begin);
}

void ReportSection::AddFlag(std::string_view label, int flag) { Add(label, FlagText(flag)); }

void ReportSection::AddNumber(std::string_view label, long long number) {
    // The temporary's digits are copied before it is destroyed.
    Add(label, NumberText(number));
}

void ReportSection::AddOutsideText(std::string_view label, std::string_view text) {
    const std::size_t begin = m_values.size();
    Utf8Text::AppendEscapingControls(m_values, text);
    EndRow(label, begin);
}

void ReportSection::WriteTo(std::string& out) const {
    std::size_t rowIndent = static_cast<std::size_t>(m_indent);
    if (!m_title.empty()) {
        out.append(rowIndent, ' ').append(m_title) += '\n';
        rowIndent += 2;
    }
    // With the labels "Input" and "Payload" the width is 7, so "Input:" gets 7 - 5 + 1 = 3 spaces
    // and "Payload:" gets one.
    std::size_t width = 0;
    for (const Row& row : m_rows) width = std::max(width, row.label.size());
    const std::string_view values = m_values;
    for (const Row& row : m_rows) {
        out.append(rowIndent, ' ').append(row.label) += ':';
        out.append(width - row.label.size() + 1, ' ')
            .append(values.substr(row.valueBegin, row.valueEnd - row.valueBegin)) += '\n';
    }
}

// The longest value, the lowest 64-bit number, takes 20 characters with its sign, so 24 suffice.
NumberText::NumberText(long long number)
    : m_length(static_cast<std::size_t>(
          std::to_chars(m_digits, m_digits + sizeof m_digits, number).ptr - m_digits)) {}
