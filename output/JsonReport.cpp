#include "output/JsonReport.h"

#include <algorithm>
#include <ostream>
#include <vector>

#include "fields/MessageFields.h"
#include "intake/InputEcho.h"
#include "output/InputRecord.h"
#include "output/JsonText.h"

namespace {

// The keys as the bytes they are written as, `,"key":`, made once: a line
// then copies them rather than escaping each anew. The first member of an
// object goes without the comma.
struct FamilyKeys {
    std::string family;             // `,"zeb1":`, empty for the message's own fields
    std::vector<std::string> rows;  // empty for a row that JSON leaves out
};

std::string KeyBytes(std::string_view key) {
    std::string bytes = ",";
    JsonText::AppendString(bytes, key);
    bytes += ':';
    return bytes;
}

const std::vector<FamilyKeys>& Keys() {
    static const std::vector<FamilyKeys> keys = [] {
        std::vector<FamilyKeys> all;
        for (const FieldFamily* family : MessageFields::Families()) {
            FamilyKeys& keys = all.emplace_back();
            if (!family->Key().empty()) keys.family = KeyBytes(family->Key());
            for (const FieldRow& row : family->Rows())
                keys.rows.push_back(Uses(row.uses, FieldUse::Json) ? KeyBytes(row.key) : "");
        }
        return all;
    }();
    return keys;
}

// The key, with the comma before it unless it opens its object.
void AppendKey(std::string& out, std::string_view bytes, bool& first) {
    out.append(first ? bytes.substr(1) : bytes);
    first = false;
}

// {"value": thousandths of an arc-minute, "text": what the page's edit shows,
// "degrees": six decimals, written as digits so that none is lost or added}
void AppendCoordinate(std::string& out, std::int64_t value, FieldKind kind,
                      CoordinateTexts& coordinates) {
    const CoordinateTexts::Texts& texts = coordinates.Of(static_cast<std::int32_t>(value), kind);
    out += "{\"value\":";
    JsonText::AppendNumber(out, value);
    out += ",\"text\":";
    JsonText::AppendString(out, texts.shown);
    out += ",\"degrees\":";
    out += texts.degrees.empty() ? std::string_view("null") : std::string_view(texts.degrees);
    out += '}';
}

void AppendFlag(std::string& out, std::int64_t flag) {
    out += flag != 0 ? std::string_view("true") : std::string_view("false");
}

void AppendList(std::string& out, const FieldRow& row, const FieldRecord& record) {
    out += '[';
    for (std::size_t index = 0; index < row.format.count; ++index) {
        const FieldValue value = row.read(record, index);
        if (value.null) break;
        if (index > 0) out += ',';
        switch (row.kind) {
            case FieldKind::FlagList: AppendFlag(out, value.number); break;
            case FieldKind::NumberList: JsonText::AppendNumber(out, value.number); break;
            default: JsonText::AppendString(out, value.text); break;
        }
    }
    out += ']';
}

// A value that is not there is null, whatever its kind.
void AppendValue(std::string& out, const FieldRow& row, const FieldRecord& record,
                 CoordinateTexts& coordinates) {
    if (row.kind == FieldKind::FlagList || row.kind == FieldKind::NumberList ||
        row.kind == FieldKind::TextList)
        return AppendList(out, row, record);
    const FieldValue value = row.read(record, 0);
    if (value.null) {
        out += "null";
        return;
    }
    switch (row.kind) {
        case FieldKind::Number: JsonText::AppendNumber(out, value.number); break;
        case FieldKind::Flag: AppendFlag(out, value.number); break;
        case FieldKind::Real: JsonText::AppendReal(out, value.real); break;
        case FieldKind::Latitude:
        case FieldKind::Longitude: AppendCoordinate(out, value.number, row.kind, coordinates); break;
        case FieldKind::OptionalText:
        case FieldKind::Text:
        case FieldKind::OutsideText:
        case FieldKind::TimeText: JsonText::AppendString(out, value.text); break;
        default: out += "null"; break;
    }
}

// The members of a family, or only those that an input that failed has.
void AppendMembers(std::string& out, const FieldFamily& family, const FamilyKeys& keys,
                   const FieldRecord& record, CoordinateTexts& coordinates, bool& first,
                   bool failure = false) {
    const auto rows = family.Rows();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (keys.rows[index].empty()) continue;
        if (failure && !Uses(rows[index].uses, FieldUse::Failure)) continue;
        AppendKey(out, keys.rows[index], first);
        AppendValue(out, rows[index], record, coordinates);
    }
}

}  // namespace

JsonReport::JsonReport(std::ostream& out) : m_out(out) {}

void JsonReport::AppendObject(const FieldRecord& record) {
    std::string& out = m_line;
    const auto families = MessageFields::Families();
    const std::vector<FamilyKeys>& keys = Keys();
    out += '{';
    bool first = true;
    for (std::size_t index = 0; index < families.size(); ++index) {
        const FieldFamily& family = *families[index];
        if (family.Key().empty()) {
            AppendMembers(out, family, keys[index], record, m_coordinates, first);
            continue;
        }
        AppendKey(out, keys[index].family, first);
        if (!family.Present(record)) {
            out += "null";
            continue;
        }
        out += '{';
        bool firstMember = true;
        AppendMembers(out, family, keys[index], record, m_coordinates, firstMember);
        out += '}';
    }
    out += '}';
}

// The message's own fields that a failure has, and each family that has
// such fields where the input has it (a mail's gateway fields): an input
// from elsewhere gives its name and the reason alone. No closing brace.
void JsonReport::AppendFailure(const FieldRecord& record) {
    std::string& out = m_line;
    const auto families = MessageFields::Families();
    const std::vector<FamilyKeys>& keys = Keys();
    out += '{';
    bool first = true;
    for (std::size_t index = 0; index < families.size(); ++index) {
        const FieldFamily& family = *families[index];
        if (family.Key().empty()) {
            AppendMembers(out, family, keys[index], record, m_coordinates, first, true);
            continue;
        }
        const auto rows = family.Rows();
        if (!family.Present(record) ||
            std::none_of(rows.begin(), rows.end(),
                         [](const FieldRow& row) { return Uses(row.uses, FieldUse::Failure); }))
            continue;
        AppendKey(out, keys[index].family, first);
        out += '{';
        bool firstMember = true;
        AppendMembers(out, family, keys[index], record, m_coordinates, firstMember, true);
        out += '}';
    }
}

void JsonReport::WriteDecoded(std::string_view input, const ResolvedInput& resolved,
                              const DecodedMessage& message, const InputOrigin& origin) {
    m_line.clear();
    AppendObject(InputRecord(input, resolved, message, origin));
    WriteLine();
}

void JsonReport::WriteError(std::string_view input, std::string_view error,
                            const InputOrigin& origin) {
    m_line.clear();
    const std::string cut = InputEcho::Cut(input);
    AppendFailure(FailureRecord(cut, origin));
    m_line += ",\"error\":";
    JsonText::AppendString(m_line, error);
    m_line += '}';
    WriteLine();
}

void JsonReport::WriteLine() {
    m_line += '\n';
    m_out.write(m_line.data(), static_cast<std::streamsize>(m_line.size()));
}
