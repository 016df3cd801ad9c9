/*
 * Builds the list of DataFrame columns from the field tables, along with the steps that say which
 * columns each table row fills. The constructor puts the list columns first, then walks the
 * families, and closes with the error column. AddFamily passes each row used by the CSV to AddRow,
 * which picks the columns by the row's kind. Steps refer to columns by index and to table rows by
 * pointer, so columns are only ever appended and the tables must outlive the layout.
 */
#include "python/FrameLayout.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "fields/MessageFields.h"

namespace {

bool IsCoordinate(FieldKind kind) {
    return kind == FieldKind::Latitude || kind == FieldKind::Longitude;
}

// TextList is not among these, so a list's joined items go to a Text column even if its row has
// choices.
bool IsTextKind(FieldKind kind) {
    switch (kind) {
        case FieldKind::Text:
        case FieldKind::OutsideText:
        case FieldKind::TimeText:
        case FieldKind::OptionalText: return true;
        default: return false;
    }
}

std::string FamilyList() {
    std::string list;
    for (std::string_view key : FrameLayout::FamilyKeys()) {
        if (!list.empty()) list += ", ";
        list.append("\"").append(key).append("\"");
    }
    return list;
}

}  // namespace

FrameLayout::FrameLayout(const FrameOptions& options) : m_listColumns(options.listColumns) {
    // The order must match the ListColumn enumerators, which serve as the indexes of these
    // columns.
    if (m_listColumns) {
        Add("list.source", FrameType::Text);
        Add("list.imei", FrameType::Text);
        Add("list.momsn", FrameType::Integer);
        Add("list.time", FrameType::Time);
    }
    // Stays false only when a family was asked for and no table has that key. The family with the
    // empty key is kept whatever was asked for, so it does not count as a match: "zeb3" yields its
    // columns and those of zeb3.
    bool known = options.family.empty();
    for (const FieldFamily* family : MessageFields::Families()) {
        const bool own = family->Key().empty();
        if (!own && !options.family.empty() && family->Key() != options.family) continue;
        known = known || !own;
        AddFamily(*family, options.texts);
    }
    if (!known)
        throw std::invalid_argument("family is one of " + FamilyList() + ", or None for all, not \"" +
                                    options.family + "\"");
    // The error goes last, after the fields it stands in for.
    Add("error", FrameType::Text);
}

std::vector<std::string_view> FrameLayout::FamilyKeys() {
    std::vector<std::string_view> keys;
    for (const FieldFamily* family : MessageFields::Families())
        if (!family->Key().empty()) keys.push_back(family->Key());
    return keys;
}

void FrameLayout::AddFamily(const FieldFamily& family, bool texts) {
    FrameFamily columns{&family, {}, m_columns.size()};
    const std::string prefix = family.Key().empty() ? "" : std::string(family.Key()) + ".";
    for (const FieldRow& row : family.Rows()) {
        if (!Uses(row.uses, FieldUse::Csv)) continue;
        // With texts left out AddRow may add no column at all, so the size has to be checked
        // against this index before the column there is read.
        const std::size_t first = m_columns.size();
        AddRow(columns, prefix, row, texts);
        // A failed input names itself where the CSV names it: in the first column.
        if (family.Key().empty() && first == columns.firstColumn && m_columns.size() > first &&
            m_columns[first].type == FrameType::Text)
            m_inputColumn = first;
    }
    columns.columnCount = m_columns.size() - columns.firstColumn;
    m_families.push_back(std::move(columns));
}

void FrameLayout::AddRow(FrameFamily& family, const std::string& prefix, const FieldRow& row,
                         bool texts) {
    const std::string name = prefix + std::string(row.key);
    if (IsCoordinate(row.kind)) {
        // With texts and 10 columns so far, the value, text and degrees become columns 10, 11 and
        // 12; without texts the degrees take 11 and textColumn stays kNone.
        FrameStep step{&row, FrameFill::Coordinate, Add(name + ".value", FrameType::Integer)};
        if (texts) step.textColumn = Add(name + ".text", FrameType::Text);
        step.degreesColumn = Add(name + ".degrees", FrameType::Real);
        family.steps.push_back(step);
        return;
    }
    if (row.kind == FieldKind::FlagList || row.kind == FieldKind::NumberList) {
        const FrameType type = row.kind == FieldKind::FlagList ? FrameType::Flag : FrameType::Integer;
        // The step stores the index of the first element before any is added; a count of 3
        // starting at column 7 fills columns 7, 8 and 9.
        FrameStep step{&row, FrameFill::Elements, m_columns.size()};
        for (std::size_t index = 0; index < row.format.count; ++index)
            Add(name + "." + std::to_string(index), type);
        family.steps.push_back(step);
        return;
    }
    // This is decided before the check of texts below, so a category column remains even when the
    // texts are left out. The column holds only a span of the words, whose storage must outlive
    // the layout.
    if (IsTextKind(row.kind) && row.format.choices != nullptr) {
        const auto categories = row.format.choices();
        // A category's code is a signed byte.
        if (categories.size() > static_cast<std::size_t>(std::numeric_limits<std::int8_t>::max()))
            throw std::logic_error(name + " has more words than a category column holds");
        family.steps.push_back({&row, FrameFill::Choice, Add(name, FrameType::Category, categories)});
        return;
    }
    switch (row.kind) {
        case FieldKind::Number:
            family.steps.push_back({&row, FrameFill::Number, Add(name, FrameType::Integer)});
            return;
        case FieldKind::Flag:
            family.steps.push_back({&row, FrameFill::Flag, Add(name, FrameType::Flag)});
            return;
        case FieldKind::Real:
            family.steps.push_back({&row, FrameFill::Real, Add(name, FrameType::Real)});
            return;
        default: break;
    }
    // Every other kind is a text, a list of texts in one cell as the CSV has it.
    if (!texts) return;
    const FrameFill fill = row.kind == FieldKind::TextList ? FrameFill::TextList : FrameFill::Text;
    family.steps.push_back({&row, fill, Add(name, FrameType::Text)});
}

std::size_t FrameLayout::Add(std::string name, FrameType type,
                             std::span<const std::string_view> categories) {
    // The returned index remains valid when the vector reallocates, which a pointer to the column
    // would not.
    m_columns.push_back({std::move(name), type, categories});
    return m_columns.size() - 1;
}
