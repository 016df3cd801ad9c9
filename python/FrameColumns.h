#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "python/FrameColumn.h"

// The cells of one column as NumPy and pandas keep them, so that each
// vector becomes an array's memory as it stands.
struct FrameColumnData {
    // A Time column's value for none, NumPy's NaT.
    static constexpr std::int64_t kNoTime = std::numeric_limits<std::int64_t>::min();

    FrameType type;
    std::vector<std::int64_t> integers;  // Integer; Time, in nanoseconds since 1970 UTC
    std::vector<double> reals;           // Real, NaN for none
    std::vector<std::uint8_t> flags;     // Flag
    std::vector<std::uint8_t> missing;   // Integer, Flag and Text: 1 where the row has none
    std::vector<std::int8_t> codes;      // Category: the category's number, -1 for none
    std::string bytes;                   // Text: the cells' UTF-8 one after another,
    std::vector<std::size_t> ends;       // each ending here
};

// The columns of a frame being filled, one row after another, with no
// Python object: a caller may fill them without the interpreter.
class FrameColumns {
public:
    explicit FrameColumns(const std::vector<FrameColumn>& columns);

    void Reserve(std::size_t rows);

    void AppendInteger(std::size_t column, std::int64_t value) {
        FrameColumnData& data = m_data[column];
        data.integers.push_back(value);
        data.missing.push_back(0);
    }
    void AppendFlag(std::size_t column, bool value) {
        FrameColumnData& data = m_data[column];
        data.flags.push_back(value ? 1 : 0);
        data.missing.push_back(0);
    }
    void AppendReal(std::size_t column, double value) { m_data[column].reals.push_back(value); }
    void AppendCode(std::size_t column, std::int8_t code) { m_data[column].codes.push_back(code); }
    void AppendTime(std::size_t column, std::int64_t nanoseconds) {
        m_data[column].integers.push_back(nanoseconds);
    }
    // Bytes that are no UTF-8 become U+FFFD, as in the JSON report.
    void AppendText(std::size_t column, std::string_view text);
    // The column's value for none: <NA>, NaN or NaT.
    void AppendMissing(std::size_t column);
    void AppendMissing(std::size_t first, std::size_t count) {
        for (std::size_t column = first; column < first + count; ++column) AppendMissing(column);
    }

    std::size_t Size() const { return m_data.size(); }
    FrameColumnData& operator[](std::size_t column) { return m_data[column]; }

private:
    std::vector<FrameColumnData> m_data;
};
