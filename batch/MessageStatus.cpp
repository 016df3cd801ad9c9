#include "batch/MessageStatus.h"

#include <array>
#include <vector>

#include "fields/BganFieldTable.h"
#include "fields/Zeb1FieldTable.h"
#include "fields/Zeb3FieldTable.h"
#include "report/FieldText.h"

namespace {

// The reading of the tab on show whose fields the status tells of.
const FieldFamily* FamilyOf(const DecodedMessage& message, MapFamily family) {
    if (family == MapFamily::Zeb1) return &Zeb1FieldTable::Family();
    switch (message.page) {
        case ResultPage::Zeb3Report: return &Zeb3FieldTable::Family();
        case ResultPage::BganStatus: return &BganFieldTable::Family();
        case ResultPage::InvalidMessage: break;
    }
    return nullptr;
}

// What a field says, if anything: its words while a flag is clear ("No
// Fix"), its label while it is set, or its label and value.
void AddParts(const FieldRow& row, const FieldRecord& record, FieldText& text,
              std::vector<std::string>& parts) {
    if (row.kind == FieldKind::Composite) {
        if (row.statusCompose == nullptr) return;
        for (std::size_t index = 0; index < row.format.count; ++index)
            row.statusCompose(record, index, parts);
        return;
    }
    const FieldValue value = row.read(record, 0);
    switch (row.status) {
        case StatusPart::WhenClear:
            if (value.number == 0) parts.emplace_back(row.format.statusText);
            return;
        case StatusPart::WhenSet:
            if (value.number != 0) parts.emplace_back(row.label);
            return;
        case StatusPart::WhenNonZero:
            if (value.number == 0) return;
            [[fallthrough]];
        case StatusPart::Value: {
            std::string& part = parts.emplace_back(row.label);
            part += ' ';
            text.Append(part, row, record);
            return;
        }
        case StatusPart::None: return;
    }
}

// A lack of fix first, then what is set, then the values, each in the
// page's order.
constexpr std::array<std::array<StatusPart, 2>, 3> kTiers = {{
    {StatusPart::WhenClear, StatusPart::WhenClear},
    {StatusPart::WhenSet, StatusPart::WhenSet},
    {StatusPart::Value, StatusPart::WhenNonZero},
}};

}  // namespace

std::string MessageStatus::Text(const DecodedMessage& message, MapFamily family) {
    const FieldFamily* fields = FamilyOf(message, family);
    if (fields == nullptr) return {};
    const FieldRecord record({}, {}, {}, message);
    FieldText text;
    std::vector<std::string> parts;
    for (const auto& tier : kTiers) {
        for (const FieldRow* row : fields->PageOrder()) {
            if ((row->status != tier[0] && row->status != tier[1]) ||
                !fields->Carries(*row, record))
                continue;
            AddParts(*row, record, text, parts);
        }
    }
    std::string status;
    for (const std::string& part : parts) {
        if (!status.empty()) status += ", ";
        status += part;
    }
    return status;
}
