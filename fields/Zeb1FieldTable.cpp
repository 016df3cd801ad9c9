/*
 * Describes the ZEB-1 reading as a table of fields, grouped into sections that appear only when
 * the decoder found their group in the message. Plain fields are read through Of, which turns a
 * member of Zeb1MessageFields into a read function; alarms and channels also have functions that
 * compose one text from parallel arrays. The alarm arrays therefore appear twice, as lists for
 * data and as one composed "Alarm" row for text. The fix check's rows read the record's zeb1Fix,
 * not the decoded message.
 */
#include "fields/Zeb1FieldTable.h"

#include <algorithm>
#include <array>

#include "fields/FixRead.h"
#include "fields/MemberRead.h"

namespace {

using enum FieldKind;
using enum StatusPart;
using F = Zeb1MessageFields;
// A member of the ZEB-1 reading's fields.
template <auto Member>
constexpr FieldRead Of = &MemberRead<&DecodedMessage::zeb1, Member>;
using FieldUse::Map;
using FieldUse::Position;
using Section = Zeb1FieldTable::Section;

const Zeb1MessageFields& Fields(const FieldRecord& record) { return record.message.zeb1; }

// The group is a template argument because a section holds the address of a condition that takes
// only the record. No match, or an empty list of groups, gives false.
template <Zeb1Group group>
bool HasGroup(const FieldRecord& record) {
    const auto& groups = record.message.zeb1Outcome.groups;
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

// The kind goes out as its bare number, unlike the ZEB-3 reading's, which goes out as a name.
FieldValue Kind(const FieldRecord& record, std::size_t) {
    return FieldValue::Number(record.message.zeb1Outcome.kind);
}

FieldValue LatitudeAndLongitude(const FieldRecord& record, std::size_t) {
    // Latitude comes first: it lands in `number` and longitude in `other`. Both are plain
    // integers, so the compiler would not notice a swap.
    return FieldValue::Position(Fields(record).m_latitude, Fields(record).m_longitude);
}

void AppendNumber(std::string& out, std::int64_t number) { out += std::to_string(number); }

// "Triggered yes, Level 0, Missed no"
void AlarmState(const FieldRecord& record, std::size_t alarm, std::string& out) {
    // `alarm` counts from 0 and only picks the elements; the text does not name the alarm, as
    // AlarmStatus does for itself.
    const F& fields = Fields(record);
    out.append("Triggered ").append(FlagWord(fields.m_alarmTriggered[alarm]));
    out.append(", Level ");
    AppendNumber(out, fields.m_alarmLevel[alarm]);
    out.append(", Missed ").append(FlagWord(fields.m_alarmMissed[alarm]));
}

// "Alarm 2 Triggered (Level 1)", "Alarm 2 Missed"
void AlarmStatus(const FieldRecord& record, std::size_t alarm, std::vector<std::string>& parts) {
    const F& fields = Fields(record);
    // Indexes start at 0 and the names at 1, so index 1 is "Alarm 2".
    const std::string name = "Alarm " + std::to_string(alarm + 1);
    // The two flags are tested independently. With index 1, triggered at level 1 and also missed,
    // the parts are "Alarm 2 Triggered (Level 1)" and then "Alarm 2 Missed"; with both flags clear
    // nothing is added.
    if (fields.m_alarmTriggered[alarm] != 0)
        parts.push_back(name + " Triggered (Level " + std::to_string(fields.m_alarmLevel[alarm]) +
                        ")");
    if (fields.m_alarmMissed[alarm] != 0) parts.push_back(name + " Missed");
}

// "Condition Rising Edge, Mode Enable Fix"
void AlarmSetup(const FieldRecord& record, std::size_t alarm, std::string& out) {
    // Condition and mode are already words in the decoded fields, so they are appended as they
    // stand.
    const F& fields = Fields(record);
    out.append("Condition ").append(fields.m_alarmCondition[alarm]);
    out.append(", Mode ").append(fields.m_alarmMode[alarm]);
}

// The names go by position in m_rfChannel. The size comes from kChannelCount: with a smaller count
// this would not compile, but a larger one would leave the added names empty without a word from
// the compiler.
constexpr std::array<std::string_view, F::kChannelCount> kChannelNames = {"A", "B", "C", "D"};

// The channels that are on, "A, C", or "none".
void Channels(const FieldRecord& record, std::size_t, std::string& out) {
    // Tells whether a name has been written yet, which decides both the separator and the "none"
    // at the end. Flags 1, 0, 1, 0 write "A", skip B, write ", C" and skip D.
    bool any = false;
    for (std::size_t channel = 0; channel < kChannelNames.size(); ++channel) {
        if (Fields(record).m_rfChannel[channel] == 0) continue;
        if (any) out += ", ";
        out += kChannelNames[channel];
        any = true;
    }
    if (!any) out += "none";
}

// The rows put these counts first in their format, so that a list or composed row covers each
// element of its array. They come from the decoder's own constants and so follow the arrays'
// sizes.
constexpr std::uint8_t kAlarms = F::kAlarmCount;
constexpr std::uint8_t kChannels = F::kChannelCount;
// A single value, hence the count of 1, with its unit behind it.
constexpr FieldFormat kKm = {1, 1, " km"};

// The entries stand in the order of the enum Section, which the rows' places refer to, so a new
// section needs the same position in both. Only kKind has no condition; a message without, say,
// the Setup group leaves out that whole section without a condition on its rows.
constexpr FieldSection kSections[] = {
    {""},                                      // kKind
    {"", &HasGroup<Zeb1Group::Position>},      // kPosition
    {"", &HasGroup<Zeb1Group::Status>},        // kStatus
    {"", &HasGroup<Zeb1Group::UserData>},      // kUserData
    {"", &HasGroup<Zeb1Group::Setup>},         // kSetup
};

// clang-format off
constexpr FieldRow kRows[] = {
//   key                label                   kind         read                       uses                  place                   status    only      format        compose       status compose
    {"kind",            "",                     Number,      &Kind,                     kData | Map,          {Section::kKind, 0}},
    {"latitude",        "Latitude",             Latitude,    Of<&F::m_latitude>,        kReports | Position,  {Section::kPosition, 1}},
    {"longitude",       "Longitude",            Longitude,   Of<&F::m_longitude>,       kReports | Position,  {Section::kPosition, 2}},
    {"",                "Degrees",              Degrees,     &LatitudeAndLongitude,     FieldUse::Text,       {Section::kPosition, 3}},
    {"fixDistanceKm",   "Network Distance",     Real,        &FixDistance<&FieldRecord::zeb1Fix>,  kReports | Map,  {Section::kPosition, 4},  None,  &HasFixCheck<&FieldRecord::zeb1Fix>,  kKm},
    {"fixInCircle",     "In Network Circle",    Flag,        &FixWithin<&FieldRecord::zeb1Fix>,    kReports | Map,  {Section::kPosition, 5},  None,  &HasFixCircle<&FieldRecord::zeb1Fix>},
    {"geoFenceZone",    "Geo-Fence Zone",       Number,      Of<&F::m_geoFenceZone>,    kReports | Map,       {Section::kStatus, 1}},
    {"gpsFailCount",    "GPS Fail Count",       Number,      Of<&F::m_gpsFailCount>,    kReports | Map,       {Section::kStatus, 2},  WhenNonZero},
    {"fix3D",           "3D Fix",               Flag,        Of<&F::m_fix3D>,           kReports | Map,       {Section::kStatus, 3}},
    {"alarmTriggered",  "",                     FlagList,    Of<&F::m_alarmTriggered>,  kData,                {Section::kStatus, 0},  None,     nullptr,  {kAlarms}},
    {"alarmLevel",      "",                     NumberList,  Of<&F::m_alarmLevel>,      kData,                {Section::kStatus, 0},  None,     nullptr,  {kAlarms}},
    {"alarmMissed",     "",                     FlagList,    Of<&F::m_alarmMissed>,     kData,                {Section::kStatus, 0},  None,     nullptr,  {kAlarms}},
    {"",                "Alarm",                Composite,   nullptr,                   FieldUse::Text,       {Section::kStatus, 4},  WhenSet,  nullptr,  {kAlarms},    &AlarmState,  &AlarmStatus},
    {"userData",        "User Data",            Text,        Of<&F::m_userData>,        kReports | Map,       {Section::kUserData, 1}},
    {"rfChannel",       "RF Channel",           FlagList,    Of<&F::m_rfChannel>,       kReports,             {Section::kSetup, 1},   None,     nullptr,  {kChannels},  &Channels},
    {"transmitPower",   "Transmit Power",       Text,        Of<&F::m_transmitPower>,   kReports,             {Section::kSetup, 2}},
    {"transmitCount",   "Number of Transmits",  Number,      Of<&F::m_transmitCount>,   kReports,             {Section::kSetup, 3}},
    {"minInterval",     "Minimum Interval",     Number,      Of<&F::m_minInterval>,     kReports,             {Section::kSetup, 4}},
    {"maxInterval",     "Maximum Interval",     Number,      Of<&F::m_maxInterval>,     kReports,             {Section::kSetup, 5}},
    {"alarmCondition",  "",                     TextList,    Of<&F::m_alarmCondition>,  kData,                {Section::kSetup, 0},   None,     nullptr,  {kAlarms}},
    {"alarmMode",       "",                     TextList,    Of<&F::m_alarmMode>,       kData,                {Section::kSetup, 0},   None,     nullptr,  {kAlarms}},
    {"",                "Alarm",                Composite,   nullptr,                   FieldUse::Text,       {Section::kSetup, 6},   None,     nullptr,  {kAlarms},    &AlarmSetup},
    {"geoFenceZones",   "Geo-Fence Zones",      Number,      Of<&F::m_geoFenceZones>,   kReports,             {Section::kSetup, 7}},
    {"rasZones",        "RAS Zones",            Number,      Of<&F::m_rasZones>,        kReports,             {Section::kSetup, 8}},
};
// clang-format on

}  // namespace

const FieldFamily& Zeb1FieldTable::Family() {
    // There is no condition for the family, as every payload has a ZEB-1 reading; the sections
    // alone decide how much of it applies.
    static const FieldFamily family("zeb1", ReadingTab::Zeb1, nullptr, kRows, kSections);
    return family;
}
