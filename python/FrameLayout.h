#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fields/FieldFamily.h"
#include "python/FrameColumn.h"

// How one row of a field table reaches its columns.
enum class FrameFill : std::uint8_t {
    Number,      // one Integer column
    Flag,        // one Flag column
    Real,        // one Real column
    Coordinate,  // the value (Integer), the page's text (Text, when texts are kept), the degrees (Real)
    Choice,      // one Category column
    Text,        // one Text column
    TextList,    // one Text column, the items joined as the CSV joins them
    Elements,    // a Flag or Integer column per element of a list
};

struct FrameStep {
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    const FieldRow* row;
    FrameFill fill;
    std::size_t column;                 // the first of the row's columns
    std::size_t textColumn = kNone;     // a coordinate's text, if kept
    std::size_t degreesColumn = kNone;  // a coordinate's degrees
};

// The columns of one family, which stand together.
struct FrameFamily {
    const FieldFamily* family;
    std::vector<FrameStep> steps;
    std::size_t firstColumn = 0;
    std::size_t columnCount = 0;
};

// What a frame asks for.
struct FrameOptions {
    bool texts = true;        // false leaves out the Text columns, but for the list's and the error
    std::string family;       // one reading's key ("zeb3") for its columns alone; empty for all
    bool listColumns = false; // the message list's source, IMEI, MOMSN and time first
};

// The columns of a DataFrame of messages, read from the field tables as the
// CSV header is: the same names in the same order (a coordinate's value,
// text and degrees, a list's elements), then "error". A text that takes a
// few words only (a kind, the page) is a category of those words. Whatever
// rows the tables gain become columns here with no change.
class FrameLayout {
public:
    // The message list's columns, when asked for, stand first in this order.
    enum ListColumn : std::size_t { kSource, kImei, kMomsn, kTime, kListColumns };

    // Raises std::invalid_argument for a family that no table has.
    explicit FrameLayout(const FrameOptions& options);

    const std::vector<FrameColumn>& Columns() const { return m_columns; }
    const std::vector<FrameFamily>& Families() const { return m_families; }
    bool HasListColumns() const { return m_listColumns; }
    // Where a failed input names its input; none when the texts are left out.
    std::optional<std::size_t> InputColumn() const { return m_inputColumn; }
    std::size_t ErrorColumn() const { return m_columns.size() - 1; }

    // The keys that `family` may name.
    static std::vector<std::string_view> FamilyKeys();

private:
    void AddFamily(const FieldFamily& family, bool texts);
    void AddRow(FrameFamily& family, const std::string& prefix, const FieldRow& row, bool texts);
    std::size_t Add(std::string name, FrameType type, std::span<const std::string_view> categories = {});

    std::vector<FrameColumn> m_columns;
    std::vector<FrameFamily> m_families;
    bool m_listColumns;
    std::optional<std::size_t> m_inputColumn;
};
