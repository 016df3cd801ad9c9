#include "python/FrameColumns.h"

#include <cmath>

#include "report/Utf8Text.h"

namespace {

bool IsAscii(std::string_view text) {
    for (char ch : text)
        if (static_cast<unsigned char>(ch) >= 0x80) return false;
    return true;
}

}  // namespace

FrameColumns::FrameColumns(const std::vector<FrameColumn>& columns) {
    m_data.reserve(columns.size());
    for (const FrameColumn& column : columns) m_data.push_back(FrameColumnData{column.type});
}

void FrameColumns::Reserve(std::size_t rows) {
    for (FrameColumnData& data : m_data) {
        switch (data.type) {
            case FrameType::Integer:
                data.integers.reserve(rows);
                data.missing.reserve(rows);
                break;
            case FrameType::Flag:
                data.flags.reserve(rows);
                data.missing.reserve(rows);
                break;
            case FrameType::Real: data.reals.reserve(rows); break;
            case FrameType::Category: data.codes.reserve(rows); break;
            // Text cells are taken a chunk at a time (FrameTexts).
            case FrameType::Text: break;
            case FrameType::Time: data.integers.reserve(rows); break;
        }
    }
}

void FrameColumns::AppendText(std::size_t column, std::string_view text) {
    FrameColumnData& data = m_data[column];
    if (IsAscii(text)) data.bytes.append(text);
    else Utf8Text::AppendReplacingInvalid(data.bytes, text);
    data.ends.push_back(data.bytes.size());
    data.missing.push_back(0);
}

void FrameColumns::AppendMissing(std::size_t column) {
    FrameColumnData& data = m_data[column];
    switch (data.type) {
        case FrameType::Integer:
            data.integers.push_back(0);
            data.missing.push_back(1);
            break;
        case FrameType::Flag:
            data.flags.push_back(0);
            data.missing.push_back(1);
            break;
        case FrameType::Real: data.reals.push_back(std::nan("")); break;
        case FrameType::Category: data.codes.push_back(-1); break;
        case FrameType::Text:
            data.ends.push_back(data.bytes.size());
            data.missing.push_back(1);
            break;
        case FrameType::Time: data.integers.push_back(FrameColumnData::kNoTime); break;
    }
}
