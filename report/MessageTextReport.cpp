#include "report/MessageTextReport.h"

#include <algorithm>
#include <stdexcept>

#include "fields/BganFieldTable.h"
#include "fields/MessageFields.h"
#include "fields/Zeb1FieldTable.h"
#include "fields/Zeb3FieldTable.h"
#include "report/KindText.h"

namespace {

constexpr std::size_t kIndentStep = 2;

// What the pages' tabs are called in the text report.
std::string_view TabText(ReadingTab tab) {
    return tab == ReadingTab::Zeb1 ? "ZEB-1: " : "ZEB-3 & Up: ";
}

// The kind of a reading, as the text report's heading names it after the tab.
void AppendKindText(std::string& out, const FieldFamily& family, const FieldRecord& record) {
    const DecodedMessage& message = record.message;
    if (&family == &Zeb1FieldTable::Family()) {
        AppendZeb1KindText(out, message.zeb1Outcome.kind);
    } else if (&family == &Zeb3FieldTable::Family()) {
        AppendZeb3ReportKindText(out, message.zeb3Outcome.kind,
                                 Zeb3ReportDecoder::MessageType(message.payload));
    } else if (&family == &BganFieldTable::Family()) {
        out += "BGAN status message";
    }
}

// The tab and the kind before a reading's fields; the message's own fields
// have no heading.
void AppendHeading(std::string& out, const FieldFamily& family, const FieldRecord& record) {
    if (family.Tab() == ReadingTab::None) return;
    out += TabText(family.Tab());
    AppendKindText(out, family, record);
    out += '\n';
}

bool IsOutsideText(FieldKind kind) {
    return kind == FieldKind::OutsideText || kind == FieldKind::TimeText;
}

// A family's lines of the text report, in the page's order, with what
// decides whether a message shows each.
struct TextPlan {
    std::vector<const FieldRow*> rows;
    std::vector<FieldCondition> conditions;  // each row's own condition, once
    std::vector<const FieldRow*> outsideTexts;
};

constexpr std::size_t kConditionBit = 16;
constexpr std::size_t kEmptyTextBit = 32;

TextPlan PlanOf(const FieldFamily& family) {
    TextPlan plan;
    for (const FieldRow* row : family.PageOrder()) {
        if (!Uses(row->uses, FieldUse::Text)) continue;
        plan.rows.push_back(row);
        if (row->only != nullptr &&
            std::find(plan.conditions.begin(), plan.conditions.end(), row->only) ==
                plan.conditions.end())
            plan.conditions.push_back(row->only);
        if (IsOutsideText(row->kind)) plan.outsideTexts.push_back(row);
    }
    // The shape keeps a bit for each; a family beyond them would need a wider one.
    if (family.Sections().size() > kConditionBit ||
        plan.conditions.size() > kEmptyTextBit - kConditionBit || plan.outsideTexts.size() > 32)
        throw std::logic_error("a family's text lines need a wider shape");
    return plan;
}

const std::vector<TextPlan>& Plans() {
    static const std::vector<TextPlan> plans = [] {
        std::vector<TextPlan> all;
        for (const FieldFamily* family : MessageFields::Families()) all.push_back(PlanOf(*family));
        return all;
    }();
    return plans;
}

std::uint64_t Bit(std::size_t index) { return std::uint64_t{1} << index; }

template <typename Item>
std::size_t IndexOf(const std::vector<Item>& items, const Item& item) {
    return static_cast<std::size_t>(std::find(items.begin(), items.end(), item) - items.begin());
}

// Whether a message of `shape` shows `row`.
bool Shows(const TextPlan& plan, std::uint64_t shape, const FieldRow& row) {
    if ((shape & Bit(row.place.section)) == 0) return false;
    if (row.only != nullptr && (shape & Bit(kConditionBit + IndexOf(plan.conditions, row.only))) == 0)
        return false;
    if (IsOutsideText(row.kind) &&
        (shape & Bit(kEmptyTextBit + IndexOf(plan.outsideTexts, &row))) != 0)
        return false;
    return true;
}

std::string LabelOf(const FieldRow& row, std::size_t index) {
    std::string label(row.label);
    if (row.kind == FieldKind::Composite) label.append(" ").append(std::to_string(index + 1));
    return label;
}

}  // namespace

void MessageTextReport::Append(std::string& out, std::string_view input, std::string_view timeText,
                               std::string_view esnText, const DecodedMessage& message) {
    FieldRecord record(message);
    record.input = input;
    record.timeText = timeText;
    record.esnText = esnText;
    Append(out, record);
}

void MessageTextReport::Append(std::string& out, const FieldRecord& record) {
    const auto families = MessageFields::Families();
    for (std::size_t index = 0; index < families.size(); ++index)
        if (families[index]->Present(record)) AppendFamily(out, index, record);
    if (MessageFields::OnTab(ReadingTab::Zeb3AndUp, record) == nullptr)
        out.append(TabText(ReadingTab::Zeb3AndUp)) += "Invalid Message\n";
    out += '\n';
}

// The lines a message shows, their labels and widths, follow from which
// fields it carries alone: a layout made once for each such shape is then
// filled in with the values.
void MessageTextReport::AppendFamily(std::string& out, std::size_t familyIndex,
                                     const FieldRecord& record) {
    const FieldFamily& family = *MessageFields::Families()[familyIndex];
    AppendHeading(out, family, record);
    const TextPlan& plan = Plans()[familyIndex];
    Shape shape = 0;
    for (std::size_t section = 0; section < family.Sections().size(); ++section)
        if (family.Shows(section, record)) shape |= Bit(section);
    for (std::size_t index = 0; index < plan.conditions.size(); ++index)
        if (plan.conditions[index](record)) shape |= Bit(kConditionBit + index);
    for (std::size_t index = 0; index < plan.outsideTexts.size(); ++index)
        if (plan.outsideTexts[index]->read(record, 0).text.empty())
            shape |= Bit(kEmptyTextBit + index);
    const Layout& layout = LayoutOf(familyIndex, shape);
    if (layout.pieces.empty()) return;
    for (const Piece& piece : layout.pieces) {
        out += piece.lead;
        m_fieldText.Append(out, *piece.row, record, piece.index);
    }
    out += '\n';
}

// The lines of the untitled sections follow the heading, lined up together;
// a titled section is a block of its own, one step further in. Within a
// block each value stands one blank after the longest label.
const MessageTextReport::Layout& MessageTextReport::LayoutOf(std::size_t familyIndex,
                                                              const Shape& shape) {
    if (m_layouts.size() <= familyIndex) m_layouts.resize(familyIndex + 1);
    std::vector<Layout>& known = m_layouts[familyIndex];
    for (const Layout& layout : known)
        if (layout.shape == shape) return layout;

    const FieldFamily& family = *MessageFields::Families()[familyIndex];
    const TextPlan& plan = Plans()[familyIndex];
    const std::size_t indent = family.Tab() == ReadingTab::None ? 0 : kIndentStep;
    Layout& layout = known.emplace_back(Layout{shape, {}});
    struct Block {
        std::string_view title;
        std::vector<Piece> pieces;
        std::vector<std::string> labels;
    };
    std::vector<Block> blocks(1);
    std::size_t section = family.Sections().size();
    for (const FieldRow* shownRow : plan.rows) {
        const FieldRow& row = *shownRow;
        if (!Shows(plan, shape, row)) continue;
        if (row.place.section != section) {
            section = row.place.section;
            const std::string_view title = family.Sections()[section].title;
            if (!title.empty() || !blocks.back().title.empty()) blocks.push_back({title, {}, {}});
        }
        const std::size_t count = row.kind == FieldKind::Composite ? row.format.count : 1;
        for (std::size_t index = 0; index < count; ++index) {
            blocks.back().pieces.push_back({{}, &row, index});
            blocks.back().labels.push_back(LabelOf(row, index));
        }
    }
    for (Block& block : blocks) {
        if (block.pieces.empty()) continue;
        std::size_t rowIndent = indent;
        std::string title;
        if (!block.title.empty()) {
            title.append(indent, ' ').append(block.title) += '\n';
            rowIndent += kIndentStep;
        }
        std::size_t width = 0;
        for (const std::string& label : block.labels) width = std::max(width, label.size());
        for (std::size_t index = 0; index < block.pieces.size(); ++index) {
            // Each lead ends the line before it; the family's last line is
            // ended after the last value.
            std::string& lead = block.pieces[index].lead;
            if (!layout.pieces.empty()) lead += '\n';
            if (index == 0) lead += title;
            lead.append(rowIndent, ' ').append(block.labels[index]) += ':';
            lead.append(width - block.labels[index].size() + 1, ' ');
            layout.pieces.push_back(std::move(block.pieces[index]));
        }
    }
    return layout;
}

std::string MessageTextReport::Text(std::string_view input, std::string_view timeText,
                                    std::string_view esnText, const DecodedMessage& message) {
    std::string text;
    // A temporary object suffices for one message, with no storage to reuse.
    MessageTextReport().Append(text, input, timeText, esnText, message);
    return text;
}
