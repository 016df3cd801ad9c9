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
    static constexpr std::size_t kNoFamily = static_cast<std::size_t>(-1);
    // A Time column's value for none, NumPy's NaT.
    static constexpr std::int64_t kNoTime = std::numeric_limits<std::int64_t>::min();

    FrameType type;
    // The family whose rows the column belongs to, for an Integer or Flag
    // column: its mask is made at the end from the rows that have the family
    // and the `nones` among them, rather than cell by cell. kNoFamily for a
    // column of the message list, whose mask is kept as it is set.
    std::size_t family = kNoFamily;
    std::vector<std::int64_t> integers;  // Integer; Time, in nanoseconds since 1970 UTC
    std::vector<double> reals;           // Real, NaN for none
    std::vector<std::uint8_t> flags;     // Flag
    std::vector<std::uint8_t> missing;   // Integer and Flag: 1 where the row has none
    std::vector<std::size_t> nones;      // rows of the family without a value
    std::vector<std::int8_t> codes;      // Category: the category's number, -1 for none
    // Text: the cells set since FrameTexts last took them, their UTF-8 one
    // after another, each ending at its end, in the row of its row.
    std::string bytes;
    std::vector<std::size_t> ends;
    std::vector<std::size_t> textRows;
};

// The columns of a frame being filled, with no Python object, so that a
// caller may fill them without the interpreter. Rows are added with no value
// in any cell (<NA>, NaN, NaT), and the cells that have one are set.
class FrameColumns {
public:
    // `families[c]`: the family of column c (kNoFamily for none), of
    // `familyCount` families.
    FrameColumns(const std::vector<FrameColumn>& columns, const std::vector<std::size_t>& families,
                 std::size_t familyCount);

    std::size_t Rows() const { return m_rows; }
    // Rows [Rows(), count), none of them set; or, for a smaller count, the
    // first `count` rows alone.
    void Resize(std::size_t count);
    // The message of `row` has the family: its Integer and Flag cells have
    // values, but for those set none.
    void SetPresent(std::size_t family, std::size_t row) { m_presence[family][row] = 1; }
    // Makes the masks of the family columns; the rows are then set.
    void FinishMasks();

    void SetInteger(std::size_t column, std::size_t row, std::int64_t value) {
        FrameColumnData& data = m_data[column];
        data.integers[row] = value;
        if (data.family == FrameColumnData::kNoFamily) data.missing[row] = 0;
    }
    void SetFlag(std::size_t column, std::size_t row, bool value) { m_data[column].flags[row] = value ? 1 : 0; }
    void SetNone(std::size_t column, std::size_t row) { m_data[column].nones.push_back(row); }
    void SetReal(std::size_t column, std::size_t row, double value) { m_data[column].reals[row] = value; }
    void SetCode(std::size_t column, std::size_t row, std::int8_t code) { m_data[column].codes[row] = code; }
    void SetTime(std::size_t column, std::size_t row, std::int64_t nanoseconds) {
        m_data[column].integers[row] = nanoseconds;
    }
    // Bytes that are no UTF-8 become U+FFFD, as in the JSON report.
    void SetText(std::size_t column, std::size_t row, std::string_view text);

    std::size_t Size() const { return m_data.size(); }
    FrameColumnData& operator[](std::size_t column) { return m_data[column]; }

private:
    std::vector<FrameColumnData> m_data;
    std::vector<std::vector<std::uint8_t>> m_presence;  // by family, 1 where a row has it
    std::size_t m_rows = 0;
};
