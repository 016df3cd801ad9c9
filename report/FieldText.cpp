/*
 * Turns one row's value into text at the end of the caller's string. A row with a compose function
 * is handed to it whole, list kinds read item after item, and other kinds are read once and
 * formatted by kind. Coordinate texts come from a table kept in the object, so reusing one
 * FieldText across messages saves making repeated values again.
 */
#include "report/FieldText.h"

#include <charconv>

#include "geo/FixedText.h"
#include "report/DegreesText.h"
#include "report/Utf8Text.h"

namespace {

void AppendNumber(std::string& out, std::int64_t number) {
    // The longest 64-bit number, -9223372036854775808, takes 20 characters, so to_chars has room.
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

// Plain ASCII without control characters, which escaping leaves as it is.
bool IsPlainText(std::string_view text) {
    for (char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        // Bytes from 0x7F up fail too, so UTF-8 beyond ASCII takes the escaping path.
        if (byte < 0x20 || byte >= 0x7F) return false;
    }
    return true;
}

// Items joined by ", ", up to the first that is not there.
void AppendList(std::string& out, const FieldRow& row, const FieldRecord& record) {
    for (std::size_t index = 0; index < row.format.count; ++index) {
        const FieldValue item = row.read(record, index);
        // Later items are dropped even if set: 5, 7, null, 9 gives "5, 7".
        if (item.null) break;
        if (index > 0) out += ", ";
        if (row.kind == FieldKind::TextList) out += item.text;
        else if (row.kind == FieldKind::FlagList) out += FlagWord(item.number);
        else AppendNumber(out, item.number);
    }
}

}  // namespace

void FieldText::Append(std::string& out, const FieldRow& row, const FieldRecord& record,
                       std::size_t index) {
    if (row.compose != nullptr) return row.compose(record, index, out);
    // Lists ignore `index`, as AppendList counts through the items itself.
    if (row.kind == FieldKind::FlagList || row.kind == FieldKind::NumberList ||
        row.kind == FieldKind::TextList)
        return AppendList(out, row, record);
    const FieldValue value = row.read(record, index);
    switch (row.kind) {
        case FieldKind::Number: AppendNumber(out, value.number); break;
        case FieldKind::Flag: out += FlagWord(value.number); break;
        case FieldKind::Real:
            out += FixedText(value.real, row.format.decimals);
            out += row.format.unit;
            break;
        case FieldKind::Latitude:
        case FieldKind::Longitude:
            out += m_coordinates.Of(static_cast<std::int32_t>(value.number), row.kind).shown;
            break;
        case FieldKind::Degrees:
            // One value carries the whole position here, with the latitude in `number` and the
            // longitude in `other`.
            out += PositionDegreesText(static_cast<std::int32_t>(value.number),
                                       static_cast<std::int32_t>(value.other));
            break;
        case FieldKind::OutsideText:
        case FieldKind::TimeText:
            if (IsPlainText(value.text)) out += value.text;
            else Utf8Text::AppendEscapingControls(out, value.text);
            break;
        default: out += value.text; break;
    }
}
