/*
 * Keeps a frame's cells in plain vectors and works out which of them are empty. Resize adds rows
 * with nothing set, the setters fill single cells, and FinishMasks turns the presence rows, one
 * vector shared by all columns of a family, into the masks of its Integer and Flag columns, then
 * drops them.
 */
#include "python/FrameColumns.h"

#include <algorithm>
#include <cmath>

#include "report/Utf8Text.h"

namespace {

bool IsAscii(std::string_view text) {
    for (char ch : text)
        if (static_cast<unsigned char>(ch) >= 0x80) return false;
    return true;
}

// To `count` elements, the new ones `none`; the vector grows by half at least.
template <typename Value>
void Grow(std::vector<Value>& values, std::size_t count, Value none) {
    if (count > values.capacity()) values.reserve(std::max(count, values.capacity() + values.capacity() / 2));
    values.resize(count, none);
}

}  // namespace

FrameColumns::FrameColumns(const std::vector<FrameColumn>& columns,
                           const std::vector<std::size_t>& families, std::size_t familyCount)
    : m_presence(familyCount) {
    m_data.reserve(columns.size());
    for (std::size_t column = 0; column < columns.size(); ++column) {
        const FrameType type = columns[column].type;
        // Integer and Flag cells have no value to spare for none, so they need a mask; Real,
        // Category and Time carry NaN, -1 or kNoTime in the cell itself.
        const bool masked = type == FrameType::Integer || type == FrameType::Flag;
        m_data.push_back(FrameColumnData{type, masked ? families[column] : FrameColumnData::kNoFamily});
    }
}

void FrameColumns::Resize(std::size_t count) {
    for (auto& presence : m_presence) Grow<std::uint8_t>(presence, count, 0);
    for (FrameColumnData& data : m_data) {
        const bool ownMask = data.family == FrameColumnData::kNoFamily;
        switch (data.type) {
            case FrameType::Integer:
                // The zeros added here are not values: a mask hides them, either the column's own,
                // which starts at 1 until SetInteger clears it, or the one FinishMasks makes.
                data.integers.resize(count);
                if (ownMask) Grow<std::uint8_t>(data.missing, count, 1);
                break;
            case FrameType::Flag:
                Grow<std::uint8_t>(data.flags, count, 0);
                if (ownMask) Grow<std::uint8_t>(data.missing, count, 1);
                break;
            case FrameType::Real: Grow(data.reals, count, std::nan("")); break;
            case FrameType::Category: Grow<std::int8_t>(data.codes, count, -1); break;
            case FrameType::Time: Grow(data.integers, count, FrameColumnData::kNoTime); break;
            // Text cells are taken a few thousand rows at a time (FrameTexts).
            case FrameType::Text: break;
        }
    }
    m_rows = count;
}

void FrameColumns::FinishMasks() {
    for (FrameColumnData& data : m_data) {
        if (data.family == FrameColumnData::kNoFamily) continue;
        const std::vector<std::uint8_t>& presence = m_presence[data.family];
        data.missing.resize(m_rows);
        std::transform(presence.begin(), presence.begin() + static_cast<std::ptrdiff_t>(m_rows),
                       data.missing.begin(), [](std::uint8_t present) -> std::uint8_t { return present ^ 1; });
        // This comes after the transform, which would overwrite it. A row noted here may since
        // have been dropped by a smaller Resize.
        for (std::size_t row : data.nones)
            if (row < m_rows) data.missing[row] = 1;
        data.nones.clear();
    }
    m_presence.clear();
}

void FrameColumns::SetText(std::size_t column, std::size_t row, std::string_view text) {
    FrameColumnData& data = m_data[column];
    if (IsAscii(text)) data.bytes.append(text);
    else Utf8Text::AppendReplacingInvalid(data.bytes, text);
    // Ends are offsets into bytes: after the cells "ab" and "c", bytes is "abc" and ends holds 2
    // and 3.
    data.ends.push_back(data.bytes.size());
    data.textRows.push_back(row);
}
