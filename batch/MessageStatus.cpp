#include "batch/MessageStatus.h"

#include <array>
#include <vector>

#include "fields/MessageFields.h"
#include "report/FieldText.h"

namespace {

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
    const FieldRecord record(message);
    // The reading of the tab on show.
    const FieldFamily* fields = MessageFields::OnTab(
        family == MapFamily::Zeb1 ? ReadingTab::Zeb1 : ReadingTab::Zeb3AndUp, record);
    if (fields == nullptr) return {};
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
