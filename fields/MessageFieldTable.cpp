#include "fields/MessageFieldTable.h"

namespace {

using enum FieldKind;
using FieldUse::Map;

FieldValue Input(const FieldRecord& record, std::size_t) { return FieldValue::Text(record.input); }
FieldValue Payload(const FieldRecord& record, std::size_t) {
    return FieldValue::Text(record.PayloadDigits());
}
FieldValue Time(const FieldRecord& record, std::size_t) {
    return FieldValue::Text(record.timeText);
}
FieldValue Esn(const FieldRecord& record, std::size_t) { return FieldValue::Text(record.esnText); }

FieldValue Page(const FieldRecord& record, std::size_t) {
    switch (record.message.page) {
        case ResultPage::Zeb3Report: return FieldValue::Text("zeb3");
        case ResultPage::BganStatus: return FieldValue::Text("bgan");
        case ResultPage::InvalidMessage: break;
    }
    return FieldValue::Text("invalid");
}

constexpr FieldSection kSections[] = {{""}};

// clang-format off
constexpr FieldRow kRows[] = {
//   key        label      kind          read      uses             place
    {"input",   "Input",   OutsideText,  &Input,   kReports | Map,  {0, 1}},
    {"payload", "Payload", Text,         &Payload, kReports | Map,  {0, 2}},
    {"time",    "Time",    TimeText,     &Time,    kReports | Map,  {0, 3}},
    {"esn",     "ESN",     OutsideText,  &Esn,     kReports | Map,  {0, 4}},
    {"page",    "",        Text,         &Page,    kData,           {0, 0}},
};
// clang-format on

}  // namespace

const FieldFamily& MessageFieldTable::Family() {
    static const FieldFamily family("", nullptr, kRows, kSections);
    return family;
}
