/*
 * Defines the fields that stand ahead of the readings in each input's report, four of them texts
 * taken straight from the record. The fifth, `page`, depends on the other families: Page asks
 * MessageFields which reading the tab shows, and Pages lists the possible answers. This family is
 * itself in that list, so neither may run while Family() is still building its static object; the
 * row therefore holds their addresses, not their results.
 */
#include "fields/MessageFieldTable.h"

#include <vector>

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

constexpr std::string_view kNoReading = "invalid";

// The reading that the tab "ZEB-3 && Up" shows, by its key.
FieldValue Page(const FieldRecord& record, std::size_t) {
    // A ZEB-3 report gives "zeb3"; with no family present on the tab the answer is kNoReading.
    const FieldFamily* shown = MessageFields::OnTab(ReadingTab::Zeb3AndUp, record);
    return FieldValue::Text(shown != nullptr ? shown->Key() : kNoReading);
}

// The keys of the readings on that tab, in the families' order, then the word for none.
std::span<const std::string_view> Pages() {
    // Static because the returned span, and so its callers, point into this vector.
    static const std::vector<std::string_view> pages = [] {
        std::vector<std::string_view> keys;
        for (const FieldFamily* family : MessageFields::Families())
            if (family->Tab() == ReadingTab::Zeb3AndUp) keys.push_back(family->Key());
        // Page can answer this word too, so it has to be among the choices.
        keys.push_back(kNoReading);
        return keys;
    }();
    return pages;
}

constexpr FieldSection kSections[] = {{""}};

// clang-format off
constexpr FieldRow kRows[] = {
//   key         label       kind          read       uses             place
    {"input",    "Input",    OutsideText,  &Input,    kReports | Map | Failure,  {0, 1}},
    {"payload",  "Payload",  Text,         &Payload,  kReports | Map,            {0, 2}},
    {"time",     "Time",     TimeText,     &Time,     kReports | Map,            {0, 3}},
    {"esn",      "ESN",      OutsideText,  &Esn,      kReports | Map,            {0, 4}},
    {"page",     "",         Text,         &Page,     kData,                     {0, 0},  StatusPart::None,  nullptr,  {.choices = &Pages}},
};
// clang-format on

}  // namespace

const FieldFamily& MessageFieldTable::Family() {
    static const FieldFamily family("", ReadingTab::None, nullptr, kRows, kSections);
    return family;
}
