#include "output/CsvReport.h"

#include <ostream>

#include "fields/MessageFields.h"
#include "intake/InputEcho.h"
#include "output/InputRecord.h"
#include "output/JsonText.h"
#include "report/Utf8Text.h"

namespace {

constexpr std::string_view kTextSeparator = "; ";
constexpr std::string_view kCoordinateParts[] = {"value", "text", "degrees"};

bool IsElementList(FieldKind kind) {
    return kind == FieldKind::FlagList || kind == FieldKind::NumberList;
}

bool IsCoordinate(FieldKind kind) {
    return kind == FieldKind::Latitude || kind == FieldKind::Longitude;
}

// The columns of one row: a coordinate has three, a list of numbers or
// flags one per element, every other value one.
std::size_t ColumnCount(const FieldRow& row) {
    if (IsCoordinate(row.kind)) return std::size(kCoordinateParts);
    return IsElementList(row.kind) ? row.format.count : 1;
}

void AddColumns(std::vector<std::string>& columns, std::string_view prefix, const FieldRow& row) {
    const std::string name = std::string(prefix) + std::string(row.key);
    if (IsCoordinate(row.kind)) {
        for (std::string_view part : kCoordinateParts) columns.push_back(name + "." + std::string(part));
    } else if (IsElementList(row.kind)) {
        for (std::size_t index = 0; index < row.format.count; ++index)
            columns.push_back(name + "." + std::to_string(index));
    } else {
        columns.push_back(name);
    }
}

std::vector<std::string> BuildColumns() {
    std::vector<std::string> columns;
    for (const FieldFamily* family : MessageFields::Families()) {
        const std::string prefix = family->Key().empty() ? "" : std::string(family->Key()) + ".";
        for (const FieldRow& row : family->Rows())
            if (Uses(row.uses, FieldUse::Csv)) AddColumns(columns, prefix, row);
    }
    // The error goes last, after the fields it stands in for.
    columns.emplace_back("error");
    return columns;
}

// How many columns each family's rows take, by the families' order.
const std::vector<std::size_t>& FamilyWidths() {
    static const std::vector<std::size_t> widths = [] {
        std::vector<std::size_t> all;
        for (const FieldFamily* family : MessageFields::Families()) {
            std::vector<std::string> columns;
            for (const FieldRow& row : family->Rows())
                if (Uses(row.uses, FieldUse::Csv)) AddColumns(columns, "", row);
            all.push_back(columns.size());
        }
        return all;
    }();
    return widths;
}

// A spreadsheet runs a cell that starts with one of these as a formula; a
// quote in front makes it text. Negative numbers are numbers, not texts.
bool LooksLikeFormula(std::string_view text) {
    if (text.empty()) return false;
    const char first = text.front();
    if (first == '=' || first == '@' || first == '\t' || first == '\r') return true;
    return (first == '+' || first == '-') && text.size() > 1;
}

bool IsAscii(std::string_view text) {
    for (char ch : text)
        if (static_cast<unsigned char>(ch) >= 0x80) return false;
    return true;
}

bool NeedsQuotes(std::string_view cell) {
    for (char ch : cell)
        if (ch == ',' || ch == '"' || ch == '\r' || ch == '\n') return true;
    return false;
}

// A cell as it stands: quoted when it holds a comma, a quote or a line break.
void AppendCell(std::string& out, std::string_view cell) {
    if (!NeedsQuotes(cell)) {
        out.append(cell);
        return;
    }
    out += '"';
    for (char ch : cell) {
        if (ch == '"') out += '"';
        out += ch;
    }
    out += '"';
}

void AppendGuardedText(std::string& out, std::string_view text) {
    if (!LooksLikeFormula(text)) return AppendCell(out, text);
    std::string guarded = "'";
    guarded.append(text);
    AppendCell(out, guarded);
}

// A text cell: behind a quote where it looks like a formula. Bytes that are
// no UTF-8 are replaced, as in the JSON report.
void AppendText(std::string& out, std::string_view text) {
    if (IsAscii(text)) return AppendGuardedText(out, text);
    std::string valid;
    Utf8Text::AppendReplacingInvalid(valid, text);
    AppendGuardedText(out, valid);
}

// Plain ASCII without control characters, which escaping leaves as it is.
bool IsPlainText(std::string_view text) {
    for (char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x20 || byte >= 0x7F) return false;
    }
    return true;
}

// As the text report shows it: a NUL or a line break from outside would cut
// a cell short in many readers, and an escape sequence would reach a terminal.
void AppendOutsideText(std::string& out, std::string_view text) {
    if (IsPlainText(text)) return AppendGuardedText(out, text);
    AppendText(out, Utf8Text::EscapeControls(text));
}

void AppendNumber(std::string& out, std::int64_t number) { JsonText::AppendNumber(out, number); }
void AppendFlag(std::string& out, std::int64_t flag) {
    out += flag != 0 ? std::string_view("true") : std::string_view("false");
}

void AppendCoordinate(std::string& out, std::int64_t value, FieldKind kind,
                      CoordinateTexts& coordinates) {
    const CoordinateTexts::Texts& texts = coordinates.Of(static_cast<std::int32_t>(value), kind);
    AppendNumber(out, value);
    out += ',';
    AppendText(out, texts.shown);
    out += ',';
    out += texts.degrees;
}

// A list of texts says nothing when every item is empty: an empty cell, not "; ; ; ".
void AppendTexts(std::string& out, const FieldRow& row, const FieldRecord& record,
                 std::string& joined) {
    joined.clear();
    bool anyText = false;
    for (std::size_t index = 0; index < row.format.count; ++index) {
        const FieldValue item = row.read(record, index);
        if (item.null) break;
        if (index > 0) joined.append(kTextSeparator);
        joined.append(item.text);
        anyText = anyText || !item.text.empty();
    }
    if (anyText) AppendText(out, joined);
}

void AppendElements(std::string& out, const FieldRow& row, const FieldRecord& record) {
    for (std::size_t index = 0; index < row.format.count; ++index) {
        if (index > 0) out += ',';
        const FieldValue value = row.read(record, index);
        if (row.kind == FieldKind::FlagList) AppendFlag(out, value.number);
        else AppendNumber(out, value.number);
    }
}

void AppendCells(std::string& out, const FieldRow& row, const FieldRecord& record,
                 CoordinateTexts& coordinates, std::string& scratch) {
    if (IsElementList(row.kind)) return AppendElements(out, row, record);
    if (row.kind == FieldKind::TextList) return AppendTexts(out, row, record, scratch);
    const FieldValue value = row.read(record, 0);
    if (value.null) return;
    switch (row.kind) {
        case FieldKind::Number: AppendNumber(out, value.number); break;
        case FieldKind::Flag: AppendFlag(out, value.number); break;
        case FieldKind::Real: JsonText::AppendReal(out, value.real); break;
        case FieldKind::Latitude:
        case FieldKind::Longitude: AppendCoordinate(out, value.number, row.kind, coordinates); break;
        case FieldKind::Text:
        case FieldKind::OptionalText: AppendText(out, value.text); break;
        case FieldKind::OutsideText:
        case FieldKind::TimeText: AppendOutsideText(out, value.text); break;
        default: break;
    }
}

void AppendEmptyCells(std::string& out, std::size_t count, bool& first) {
    if (count == 0) return;
    out.append(first ? count - 1 : count, ',');
    first = false;
}

}  // namespace

const std::vector<std::string>& CsvReport::Columns() {
    static const std::vector<std::string> columns = BuildColumns();
    return columns;
}

CsvReport::CsvReport(std::ostream& out) : m_out(out) {}

void CsvReport::Begin() {
    if (m_begun) return;
    m_begun = true;
    m_row.clear();
    const std::vector<std::string>& columns = Columns();
    for (std::size_t index = 0; index < columns.size(); ++index) {
        if (index > 0) m_row += ',';
        AppendCell(m_row, columns[index]);
    }
    WriteRow();
}

void CsvReport::AppendRow(const FieldRecord& record, bool failure) {
    std::string& out = m_row;
    const auto families = MessageFields::Families();
    const std::vector<std::size_t>& widths = FamilyWidths();
    bool first = true;
    for (std::size_t index = 0; index < families.size(); ++index) {
        const FieldFamily& family = *families[index];
        if (!family.Present(record)) {
            AppendEmptyCells(out, widths[index], first);
            continue;
        }
        for (const FieldRow& row : family.Rows()) {
            if (!Uses(row.uses, FieldUse::Csv)) continue;
            if (failure && !Uses(row.uses, FieldUse::Failure)) {
                AppendEmptyCells(out, ColumnCount(row), first);
                continue;
            }
            if (!first) out += ',';
            first = false;
            AppendCells(out, row, record, m_coordinates, m_scratch);
        }
    }
    out += ',';  // the error's column
}

void CsvReport::WriteDecoded(std::string_view input, const ResolvedInput& resolved,
                             const DecodedMessage& message, const InputOrigin& origin) {
    Begin();
    m_row.clear();
    AppendRow(InputRecord(input, resolved, message, origin));
    WriteRow();
}

// The input is the first column and the error the last; between them only
// what the input's origin tells.
void CsvReport::WriteError(std::string_view input, std::string_view error,
                           const InputOrigin& origin) {
    Begin();
    m_row.clear();
    const std::string cut = InputEcho::Cut(input);
    AppendRow(FailureRecord(cut, origin), true);
    AppendOutsideText(m_row, error);
    WriteRow();
}

void CsvReport::Finish() {
    Begin();
    m_out.flush();
}

void CsvReport::WriteRow() {
    m_row += "\r\n";
    m_out.write(m_row.data(), static_cast<std::streamsize>(m_row.size()));
}
