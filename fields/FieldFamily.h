#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "fields/FieldRecord.h"
#include "fields/FieldRow.h"
#include "fields/FieldSection.h"

// The tab of the main window whose page shows a reading; the message's own
// fields are on none. "ZEB-3 && Up" shows one of its readings, or none.
enum class ReadingTab : std::uint8_t { None, Zeb1, Zeb3AndUp };

// One reading of a message (the ZEB-1 message, the ZEB-3 report, the BGAN
// status) or the message's own fields, with the table of its fields.
class FieldFamily {
public:
    // `rows` in the JSON report's order; `sections` by the numbers the rows'
    // places give. Both must outlive the family: they are static tables.
    FieldFamily(std::string_view key, ReadingTab tab, FieldCondition present,
                std::span<const FieldRow> rows, std::span<const FieldSection> sections);

    // The JSON report's object and the CSV columns' prefix ("zeb3"); empty
    // for the message's own fields, which stand at the top.
    std::string_view Key() const { return m_key; }
    ReadingTab Tab() const { return m_tab; }
    // Whether the message has this reading at all; JSON writes null for one
    // it has not.
    bool Present(const FieldRecord& record) const;

    std::span<const FieldRow> Rows() const { return m_rows; }
    std::span<const FieldSection> Sections() const { return m_sections; }
    bool Shows(std::size_t section, const FieldRecord& record) const;
    // Whether the message carries the field: its section is shown and its
    // own condition, if any, holds.
    bool Carries(const FieldRow& row, const FieldRecord& record) const;

    // The rows in the page's order: by section, then by line, in the table's
    // order where those are equal.
    std::span<const FieldRow* const> PageOrder() const { return m_pageOrder; }
    // The section that holds the message's position, if the family has one.
    std::optional<std::size_t> PositionSection() const { return m_positionSection; }

private:
    std::string_view m_key;
    ReadingTab m_tab;
    FieldCondition m_present;
    std::span<const FieldRow> m_rows;
    std::span<const FieldSection> m_sections;
    std::vector<const FieldRow*> m_pageOrder;
    std::optional<std::size_t> m_positionSection;
};
