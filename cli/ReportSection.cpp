/*
 * Collects rows in the order they are added and formats them only in Write, because the column
 * width depends on the longest label of all.
 */
#include "cli/ReportSection.h"

#include <algorithm>
#include <ostream>

ReportSection::ReportSection(std::string title) : m_title(std::move(title)) {}

void ReportSection::Add(std::string_view label, std::string value) {
    m_rows.emplace_back(std::string(label), std::move(value));
}

void ReportSection::AddFlag(std::string_view label, int flag) { Add(label, FlagText(flag)); }

void ReportSection::AddNumber(std::string_view label, long long number) {
    Add(label, std::to_string(number));
}

std::string ReportSection::FlagText(int flag) { return flag != 0 ? "yes" : "no"; }

void ReportSection::Write(std::ostream& out, int indent) const {
    std::string rowIndent(static_cast<std::size_t>(indent), ' ');
    if (!m_title.empty()) {
        out << rowIndent << m_title << '\n';
        rowIndent += "  ";
    }
    std::size_t width = 0;
    // Measured in bytes, so labels line up on screen only while each character is one byte.
    for (const auto& row : m_rows) width = std::max(width, row.first.size());
    for (const auto& [label, value] : m_rows) {
        // With "IMEI" and "Latitude" the width is 8: five spaces follow "IMEI:" and one follows
        // "Latitude:". The width is the maximum, so the subtraction cannot go below zero.
        out << rowIndent << label << ':' << std::string(width - label.size() + 1, ' ') << value
            << '\n';
    }
}
