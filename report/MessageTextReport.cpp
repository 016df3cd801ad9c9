#include "report/MessageTextReport.h"

#include <algorithm>

#include "fields/BganFieldTable.h"
#include "fields/MessageFields.h"
#include "fields/Zeb1FieldTable.h"
#include "fields/Zeb3FieldTable.h"
#include "report/FieldText.h"
#include "report/KindText.h"

namespace {

constexpr std::size_t kIndentStep = 2;

// What the text report says of each reading before its fields; the
// message's own fields have no heading.
bool AppendHeading(std::string& out, const FieldFamily& family, const FieldRecord& record) {
    const DecodedMessage& message = record.message;
    if (&family == &Zeb1FieldTable::Family()) {
        out += "ZEB-1: ";
        AppendZeb1KindText(out, message.zeb1Outcome.kind);
    } else if (&family == &Zeb3FieldTable::Family()) {
        out += "ZEB-3 & Up: ";
        AppendZeb3ReportKindText(out, message.zeb3Outcome.kind,
                                 Zeb3ReportDecoder::MessageType(message.payload));
    } else if (&family == &BganFieldTable::Family()) {
        out += "ZEB-3 & Up: BGAN status message";
    } else {
        return false;
    }
    out += '\n';
    return true;
}

bool IsOutsideText(FieldKind kind) {
    return kind == FieldKind::OutsideText || kind == FieldKind::TimeText;
}

// Each family's lines of the text report, in the page's order.
const std::vector<std::vector<const FieldRow*>>& TextRows() {
    static const std::vector<std::vector<const FieldRow*>> rows = [] {
        std::vector<std::vector<const FieldRow*>> all;
        for (const FieldFamily* family : MessageFields::Families()) {
            auto& lines = all.emplace_back();
            for (const FieldRow* row : family->PageOrder())
                if (Uses(row->uses, FieldUse::Text)) lines.push_back(row);
        }
        return all;
    }();
    return rows;
}

std::string LabelOf(const FieldRow& row, std::size_t index) {
    std::string label(row.label);
    if (row.kind == FieldKind::Composite) label.append(" ").append(std::to_string(index + 1));
    return label;
}

}  // namespace

void MessageTextReport::Append(std::string& out, std::string_view input, std::string_view timeText,
                               std::string_view esnText, const DecodedMessage& message) {
    const FieldRecord record(input, timeText, esnText, message);
    const auto families = MessageFields::Families();
    for (std::size_t index = 0; index < families.size(); ++index)
        if (families[index]->Present(record)) AppendFamily(out, index, record);
    if (message.page == ResultPage::InvalidMessage) out += "ZEB-3 & Up: Invalid Message\n";
    out += '\n';
}

// The lines a message shows, their labels and widths, follow from which
// fields it carries alone: a layout made once for each such shape is then
// filled in with the values.
void MessageTextReport::AppendFamily(std::string& out, std::size_t familyIndex,
                                     const FieldRecord& record) {
    const FieldFamily& family = *MessageFields::Families()[familyIndex];
    AppendHeading(out, family, record);
    const std::vector<const FieldRow*>& rows = TextRows()[familyIndex];
    const auto sections = family.Sections();
    std::bitset<64> shownSections;
    for (std::size_t section = 0; section < sections.size(); ++section)
        shownSections[section] = family.Shows(section, record);
    Shape shape;
    for (std::size_t line = 0; line < rows.size(); ++line) {
        const FieldRow& row = *rows[line];
        shape[line] = shownSections[row.place.section] && (row.only == nullptr || row.only(record)) &&
                      !(IsOutsideText(row.kind) && row.read(record, 0).text.empty());
    }
    for (const Piece& piece : LayoutOf(familyIndex, shape).pieces) {
        out += piece.lead;
        FieldText::Append(out, *piece.row, record, piece.index);
        out += '\n';
    }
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
    const std::vector<const FieldRow*>& rows = TextRows()[familyIndex];
    const std::size_t indent = family.Key().empty() ? 0 : kIndentStep;
    Layout& layout = known.emplace_back(Layout{shape, {}});
    struct Block {
        std::string_view title;
        std::vector<Piece> pieces;
        std::vector<std::string> labels;
    };
    std::vector<Block> blocks(1);
    std::size_t section = family.Sections().size();
    for (std::size_t line = 0; line < rows.size(); ++line) {
        if (!shape[line]) continue;
        const FieldRow& row = *rows[line];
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
            std::string& lead = block.pieces[index].lead;
            if (index == 0) lead = title;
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
    MessageTextReport().Append(text, input, timeText, esnText, message);
    return text;
}
