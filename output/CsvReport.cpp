#include "output/CsvReport.h"

#include <algorithm>
#include <ostream>

#include "output/CsvFlattener.h"
#include "report/PayloadDecoder.h"

namespace {

// Every JSON report has the same keys for its kind of row, whatever the
// message holds; these give all of them.
constexpr const char* kZeb3Sample = "0035B8E435B8E40000";
constexpr const char* kBganSample = "2E2C7DAB20B893058C";

std::string SampleJson(void (*write)(JsonReport&)) {
    std::ostringstream json;
    JsonReport report(json);
    write(report);
    return json.str();
}

void WriteSample(JsonReport& report, const char* digits) {
    const Payload payload = *InputResolver::PayloadFromArgument(digits);
    DecodedMessage message;
    PayloadDecoder::Decode(payload, 0, 0, message);
    report.WriteDecoded(digits, ResolvedInput{payload, {}, {}}, message);
}

// Paths in the order they first come, each new one after the one before it.
void Merge(std::vector<std::string>& columns, const std::string& json) {
    std::size_t at = 0;
    CsvFlattener::Flatten(json, [&](const CsvFlattener::Value& value) {
        const auto found = std::find(columns.begin(), columns.end(), value.path);
        if (found != columns.end()) {
            at = static_cast<std::size_t>(found - columns.begin()) + 1;
            return;
        }
        // A null object whose members are columns already: new paths go after them.
        const std::string prefix = std::string(value.path) + '.';
        const auto member =
            std::find_if(columns.rbegin(), columns.rend(),
                         [&](const std::string& column) { return column.starts_with(prefix); });
        if (member != columns.rend()) {
            at = static_cast<std::size_t>(columns.rend() - member);
            return;
        }
        columns.insert(columns.begin() + static_cast<std::ptrdiff_t>(at++),
                       std::string(value.path));
    });
}

std::vector<std::string> BuildColumns() {
    std::vector<std::string> columns;
    Merge(columns, SampleJson([](JsonReport& report) { report.WriteError("", ""); }));
    Merge(columns, SampleJson([](JsonReport& report) { WriteSample(report, kZeb3Sample); }));
    Merge(columns, SampleJson([](JsonReport& report) { WriteSample(report, kBganSample); }));
    // A null object ("bgan" in a ZEB-3 row) is no column of its own.
    std::erase_if(columns, [&](const std::string& column) {
        return std::any_of(columns.begin(), columns.end(), [&](const std::string& other) {
            return other.size() > column.size() && other.starts_with(column) &&
                   other[column.size()] == '.';
        });
    });
    // The error goes last, after the fields it stands in for.
    std::erase(columns, "error");
    columns.emplace_back("error");
    return columns;
}

// A spreadsheet runs a cell that starts with one of these as a formula; a
// quote in front makes it text. Negative numbers are numbers, not texts.
bool LooksLikeFormula(std::string_view text) {
    if (text.empty()) return false;
    const char first = text.front();
    if (first == '=' || first == '@' || first == '\t' || first == '\r') return true;
    return (first == '+' || first == '-') && text.size() > 1;
}

void AppendCell(std::string& row, std::string_view cell) {
    if (cell.find_first_of(",\"\r\n") == std::string_view::npos) {
        row.append(cell);
        return;
    }
    row += '"';
    for (char ch : cell) {
        if (ch == '"') row += '"';
        row += ch;
    }
    row += '"';
}

}  // namespace

const std::vector<std::string>& CsvReport::Columns() {
    static const std::vector<std::string> columns = BuildColumns();
    return columns;
}

CsvReport::CsvReport(std::ostream& out) : m_out(out), m_jsonReport(m_json) {}

void CsvReport::Begin() {
    if (m_begun) return;
    m_begun = true;
    m_cells = Columns();
    WriteRow();
}

void CsvReport::WriteDecoded(std::string_view input, const ResolvedInput& resolved,
                             const DecodedMessage& message) {
    Begin();
    m_json.str({});
    m_jsonReport.WriteDecoded(input, resolved, message);
    WriteRow(m_json.str());
}

void CsvReport::WriteError(std::string_view input, std::string_view error) {
    Begin();
    m_json.str({});
    m_jsonReport.WriteError(input, error);
    WriteRow(m_json.str());
}

void CsvReport::Finish() {
    Begin();
    m_out.flush();
}

// Values come in the columns' order, so the search rarely takes a step.
void CsvReport::WriteRow(const std::string& json) {
    const std::vector<std::string>& columns = Columns();
    for (std::string& cell : m_cells) cell.clear();
    std::size_t cursor = 0;
    CsvFlattener::Flatten(json, [&](const CsvFlattener::Value& value) {
        auto found = std::find(columns.begin() + static_cast<std::ptrdiff_t>(cursor), columns.end(),
                               value.path);
        if (found == columns.end()) found = std::find(columns.begin(), columns.end(), value.path);
        if (found == columns.end()) return;
        cursor = static_cast<std::size_t>(found - columns.begin());
        std::string& cell = m_cells[cursor++];
        if (value.type == CsvFlattener::ValueType::Text && LooksLikeFormula(value.text)) cell = "'";
        cell.append(value.text);
    });
    WriteRow();
}

void CsvReport::WriteRow() {
    m_row.clear();
    for (std::size_t index = 0; index < m_cells.size(); ++index) {
        if (index > 0) m_row += ',';
        AppendCell(m_row, m_cells[index]);
    }
    m_row += "\r\n";
    m_out.write(m_row.data(), static_cast<std::streamsize>(m_row.size()));
}
