#include "fields/MessageFieldTable.h"

#include "fields/MessageFields.h"

namespace {

using enum FieldKind;
using FieldUse::Failure;
using FieldUse::Map;

FieldValue Input(const FieldRecord& record, std::size_t) { return FieldValue::Text(record.input); }
FieldValue Payload(const FieldRecord& record, std::size_t) {
    return FieldValue::Text(record.PayloadDigits());
}
FieldValue Time(const FieldRecord& record, std::size_t) {
    return FieldValue::Text(record.timeText);
}
FieldValue Esn(const FieldRecord& record, std::size_t) { return FieldValue::Text(record.esnText); }

// The reading that the tab "ZEB-3 && Up" shows, by its key.
FieldValue Page(const FieldRecord& record, std::size_t) {
    const FieldFamily* shown = MessageFields::OnTab(ReadingTab::Zeb3AndUp, record);
    return FieldValue::Text(shown != nullptr ? shown->Key() : "invalid");
}

constexpr FieldSection kSections[] = {{""}};

// clang-format off
constexpr FieldRow kRows[] = {
//   key         label       kind          read       uses             place
    {"input",    "Input",    OutsideText,  &Input,    kReports | Map | Failure,  {0, 1}},
    {"payload",  "Payload",  Text,         &Payload,  kReports | Map,            {0, 2}},
    {"time",     "Time",     TimeText,     &Time,     kReports | Map,            {0, 3}},
    {"esn",      "ESN",      OutsideText,  &Esn,      kReports | Map,            {0, 4}},
    {"page",     "",         Text,         &Page,     kData,                     {0, 0}},
};
// clang-format on

}  // namespace

const FieldFamily& MessageFieldTable::Family() {
    static const FieldFamily family("", ReadingTab::None, nullptr, kRows, kSections);
    return family;
}
