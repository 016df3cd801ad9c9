#include "fields/BganFieldTable.h"

#include "fields/MemberRead.h"

namespace {

using enum FieldKind;
using enum StatusPart;
using F = BganStatusFields;
// A member of the BGAN reading's fields.
template <auto Member>
constexpr FieldRead Of = &MemberRead<&DecodedMessage::bgan, Member>;
using Section = BganFieldTable::Section;

// The bits run channel 1's first bit, channel 1's second bit, channel 2's ...
// "First Bit yes, Second Bit no"
void Channel(const FieldRecord& record, std::size_t channel, std::string& out) {
    const F& fields = record.message.bgan;
    out.append("First Bit ").append(FlagWord(fields.m_audioBits[2 * channel]));
    out.append(", Second Bit ").append(FlagWord(fields.m_audioBits[2 * channel + 1]));
}

bool IsStatus(const FieldRecord& record) { return record.message.page == ResultPage::BganStatus; }

constexpr std::uint8_t kAudioBits = F::kAudioBitCount;
constexpr std::uint8_t kChannels = F::kAudioBitCount / 2;
constexpr FieldFormat kTenths = {1, 1};

constexpr FieldSection kSections[] = {
    {""},            // kStatus
    {"Audio Data"},  // kAudio
};

// clang-format off
constexpr FieldRow kRows[] = {
//   key                      label                      kind        read                             uses             place                    status  only      format        compose
    {"armOnTime",             "ARM On Time",             Number,     Of<&F::m_armOnTime>,             kReports,        {Section::kStatus, 1}},
    {"coolerOnTime",          "Cooler On Time",          Number,     Of<&F::m_coolerOnTime>,          kReports,        {Section::kStatus, 2}},
    {"connectionStatus",      "BGAN Connection Status",  Number,     Of<&F::m_connectionStatus>,      kReports,        {Section::kStatus, 3}},
    {"signalStrength",        "BGAN Signal Strength",    Number,     Of<&F::m_signalStrength>,        kReports,        {Section::kStatus, 4}},
    {"voltage",               "Voltage",                 Real,       Of<&F::m_voltage>,               kReports,        {Section::kStatus, 5},   Value,  nullptr,  kTenths},
    {"triggerCount",          "Trigger Count",           Number,     Of<&F::m_triggerCount>,          kReports,        {Section::kStatus, 6}},
    {"downlinkCount",         "Downlink Count",          Number,     Of<&F::m_downlinkCount>,         kReports,        {Section::kStatus, 7}},
    {"originatedByBgan",      "Originated By BGAN",      Flag,       Of<&F::m_originatedByBgan>,      kReports,        {Section::kStatus, 8}},
    {"internalSupplyActive",  "Internal Supply Active",  Flag,       Of<&F::m_internalSupplyActive>,  kReports,        {Section::kStatus, 9}},
    {"armFail",               "ARM Fail",                Flag,       Of<&F::m_armFail>,               kReports,        {Section::kStatus, 10},  WhenSet},
    {"antennaLoss",           "Antenna Loss",            Flag,       Of<&F::m_antennaLoss>,           kReports,        {Section::kStatus, 11},  WhenSet},
    {"motion",                "Motion",                  Flag,       Of<&F::m_motion>,                kReports,        {Section::kStatus, 13},  WhenSet},
    {"tamper",                "Tamper",                  Flag,       Of<&F::m_tamper>,                kReports,        {Section::kStatus, 12},  WhenSet},
    {"audioBits",             "",                        FlagList,   Of<&F::m_audioBits>,             kData,           {Section::kAudio, 0},    None,   nullptr,  {kAudioBits}},
    {"",                      "Channel",                 Composite,  nullptr,                         FieldUse::Text,  {Section::kAudio, 1},    None,   nullptr,  {kChannels},  &Channel},
};
// clang-format on

}  // namespace

const FieldFamily& BganFieldTable::Family() {
    static const FieldFamily family("bgan", ReadingTab::Zeb3AndUp, &IsStatus, kRows, kSections);
    return family;
}
