/*
 * Describes the ZEB-3 reading as a table of fields whose presence depends on the kind of report.
 * Three checks work together: IsReport admits the family, a section's condition admits its group
 * of fields, and a row's own condition can narrow that further. A combined report opens the BIT,
 * Position and C&C sections at once, so the rows it does not carry are the ones held back by
 * kBitOnly and kPositionOnly. Enumerations become texts through name arrays that follow the
 * enumerators' order, with 0 standing for no name.
 */
#include "fields/Zeb3FieldTable.h"

#include <iterator>

#include "fields/FixRead.h"
#include "fields/MemberRead.h"

namespace {

using enum FieldKind;
using enum StatusPart;
using F = Zeb3ReportFields;
// A member of the ZEB-3 reading's fields.
template <auto Member>
constexpr FieldRead Of = &MemberRead<&DecodedMessage::zeb3, Member>;
using FieldUse::Map;
using FieldUse::Position;
using Section = Zeb3FieldTable::Section;

// True when the report's kind is one of those listed: KindIs<Bit, Combined> accepts either and
// refuses a beacon. Template arguments let one function serve sections and rows, which hold only
// its address.
template <Zeb3Kind... kinds>
bool KindIs(const FieldRecord& record) {
    return ((record.message.zeb3Outcome.kind == kinds) || ...);
}

// A report has one battery arrangement, so the rows for the transmit count and the battery life,
// which each ask for their own here, cannot both apply.
template <BatteryArrangement battery>
bool BatteryIs(const FieldRecord& record) {
    return record.message.zeb3Outcome.battery == battery;
}

// Worked out from the payload by the decoder's own function, not taken from the decoded outcome.
FieldValue Type(const FieldRecord& record, std::size_t) {
    return FieldValue::Number(Zeb3ReportDecoder::MessageType(record.message.payload));
}

// The names of the kinds of report, from Zeb3Kind::Combined on.
constexpr std::string_view kKinds[] = {"combined", "bit", "position", "ccConfirmation", "beacon"};
// Names are found by the enumerator's value less 1, so there must be as many as Beacon's value. A
// kind put in ahead of Beacon stops the build here until it has a name; one put after Beacon needs
// this line to name it instead. The order of the names is not checked.
static_assert(std::size(kKinds) == static_cast<std::size_t>(Zeb3Kind::Beacon));

// Gives the `kind` row its full list of possible words, the same array that Kind picks from.
std::span<const std::string_view> Kinds() { return kKinds; }

FieldValue Kind(const FieldRecord& record, std::size_t) {
    const auto kind = static_cast<std::size_t>(record.message.zeb3Outcome.kind);
    // Beacon, the fifth kind, picks kKinds[4]. Kind 0 must be caught first, since 0 - 1 would wrap
    // round to a huge index; it gives an empty text and not Null, as the row's kind is Text.
    return FieldValue::Text(kind == 0 ? std::string_view() : kKinds[kind - 1]);
}

FieldValue Group(const FieldRecord& record, std::size_t index) {
    const auto& groups = record.message.zeb3Outcome.groups;
    // The row covers kGroupCount elements whatever the report holds. With one group, index 0 gives
    // its name and indexes 1 to 3 give Null.
    if (index >= groups.size()) return FieldValue::Null();
    return FieldValue::Text(Zeb3FieldTable::GroupName(groups[index]));
}

// The names of the battery arrangements, from BatteryArrangement::LevelAndRate on.
constexpr std::string_view kBatteries[] = {"levelAndRate", "transmitCount", "batteryLife"};
// The same rule as for kKinds: BatteryLife has to be the last arrangement, and its value the count
// of names.
static_assert(std::size(kBatteries) == static_cast<std::size_t>(BatteryArrangement::BatteryLife));

std::span<const std::string_view> Batteries() { return kBatteries; }

// Null for a report that leaves the arrangement as it is.
FieldValue Battery(const FieldRecord& record, std::size_t) {
    const auto battery = static_cast<std::size_t>(record.message.zeb3Outcome.battery);
    // Unlike Kind, 0 gives Null here, since this row is OptionalText. BatteryLife, with value 3,
    // picks kBatteries[2].
    return battery == 0 ? FieldValue::Null() : FieldValue::Text(kBatteries[battery - 1]);
}

FieldValue RawDegrees(const FieldRecord& record, std::size_t) {
    const F& fields = record.message.zeb3;
    // Latitude first, longitude second, as Position expects. The raw pair and the adjusted pair
    // feed separate "Degrees" rows, so the text can show both.
    return FieldValue::Position(fields.m_rawLatitude, fields.m_rawLongitude);
}

FieldValue AdjustedDegrees(const FieldRecord& record, std::size_t) {
    const F& fields = record.message.zeb3;
    return FieldValue::Position(fields.m_adjustedLatitude, fields.m_adjustedLongitude);
}

// The combined report carries the BIT flags and battery of the BIT report
// but for power-on, commanded, modem and mote; the position report's flags
// and position but for triggers 2 to 4 and the satellite count; and, in its
// type, a C&C confirmation.
constexpr FieldCondition kBitOnly = &KindIs<Zeb3Kind::Bit>;
// Narrower than the section's condition, which lets a combined report in as well. A Position row
// without this is taken to apply to both kinds, so a field that only the position report carries
// needs it.
constexpr FieldCondition kPositionOnly = &KindIs<Zeb3Kind::Position>;

// The entries stand in the order of the enum Section. Combined is named in three conditions but
// not in Beacon's, and kReport has none. The second number in a row's place is independent of the
// order of kRows: `tamper` stands ahead of `powerOn` there, yet has 4 to its 1.
constexpr FieldSection kSections[] = {
    {""},                                                                     // kReport
    {"BIT", &KindIs<Zeb3Kind::Bit, Zeb3Kind::Combined>},                      // kBit
    {"Position", &KindIs<Zeb3Kind::Position, Zeb3Kind::Combined>},            // kPosition
    {"C&C Confirmation", &KindIs<Zeb3Kind::CcConfirmation, Zeb3Kind::Combined>},  // kCcConfirmation
    {"Beacon", &KindIs<Zeb3Kind::Beacon>},                                    // kBeacon
};

// One element for each group that GroupName knows. A further group needs a higher count too, or a
// list could not hold them all.
constexpr std::uint8_t kGroupCount = 4;
constexpr FieldFormat kDays = {1, 2, " days"};
// Used by the `valid` row, whose status part is WhenClear. What matters there is a flag of 0, for
// which the label "Valid" would say the opposite, so the format brings its own words.
constexpr FieldFormat kNoFix = {1, 0, "", "No Fix"};
constexpr FieldFormat kKm = {1, 1, " km"};

// clang-format off
constexpr FieldRow kRows[] = {
//   key                   label                    kind           read                          uses                  place                           status      only                                          format
    {"type",               "",                      Number,        &Type,                        kData,                {Section::kReport, 0}},
    {"kind",               "",                      Text,          &Kind,                        kData | Map,          {Section::kReport, 0},          None,       nullptr,                                      {.choices = &Kinds}},
    {"groups",             "Groups",                TextList,      &Group,                       kReports,             {Section::kReport, 1},          None,       nullptr,                                      {kGroupCount}},
    {"battery",            "",                      OptionalText,  &Battery,                     kData,                {Section::kReport, 0},          None,       nullptr,                                      {.choices = &Batteries}},
    {"tamper",             "Tamper",                Flag,          Of<&F::m_tamper>,             kReports,             {Section::kBit, 4},             WhenSet},
    {"powerOn",            "Power On",              Flag,          Of<&F::m_powerOn>,            kReports,             {Section::kBit, 1},             None,       kBitOnly},
    {"bitScheduled",       "Scheduled",             Flag,          Of<&F::m_bitScheduled>,       kReports,             {Section::kBit, 2}},
    {"commanded",          "Commanded",             Flag,          Of<&F::m_commanded>,          kReports,             {Section::kBit, 3},             None,       kBitOnly},
    {"powerFault",         "Power Fault",           Flag,          Of<&F::m_powerFault>,         kReports,             {Section::kBit, 9},             WhenSet},
    {"gpsFault",           "GPS Fault",             Flag,          Of<&F::m_gpsFault>,           kReports,             {Section::kBit, 10},            WhenSet},
    {"modemFault",         "Modem Fault",           Flag,          Of<&F::m_modemFault>,         kReports,             {Section::kBit, 11},            WhenSet,    kBitOnly},
    {"moteFault",          "Mote Fault",            Flag,          Of<&F::m_moteFault>,          kReports,             {Section::kBit, 12},            WhenSet,    kBitOnly},
    {"batteryLevel",       "Battery Level",         Number,        Of<&F::m_batteryLevel>,       kReports | Map,       {Section::kBit, 5},             Value},
    {"dischargeRate",      "Discharge Rate",        Number,        Of<&F::m_dischargeRate>,      kReports,             {Section::kBit, 6}},
    {"transmitCount",      "Transmit Count",        Number,        Of<&F::m_transmitCount>,      kReports,             {Section::kBit, 7},             None,       &BatteryIs<BatteryArrangement::TransmitCount>},
    {"batteryLifeDays",    "Battery Life",          Real,          Of<&F::m_batteryLifeDays>,    kReports,             {Section::kBit, 8},             Value,      &BatteryIs<BatteryArrangement::BatteryLife>,  kDays},
    {"rawLatitude",        "Raw Latitude",          Latitude,      Of<&F::m_rawLatitude>,        kReports,             {Section::kPosition, 2}},
    {"rawLongitude",       "Raw Longitude",         Longitude,     Of<&F::m_rawLongitude>,       kReports,             {Section::kPosition, 3}},
    {"biasLatitude",       "Bias Latitude",         Latitude,      Of<&F::m_biasLatitude>,       kReports,             {Section::kPosition, 4}},
    {"biasLongitude",      "Bias Longitude",        Longitude,     Of<&F::m_biasLongitude>,      kReports,             {Section::kPosition, 5}},
    {"adjustedLatitude",   "Adjusted Latitude",     Latitude,      Of<&F::m_adjustedLatitude>,   kReports | Position,  {Section::kPosition, 6}},
    {"adjustedLongitude",  "Adjusted Longitude",    Longitude,     Of<&F::m_adjustedLongitude>,  kReports | Position,  {Section::kPosition, 7}},
    {"",                   "Raw Degrees",           Degrees,       &RawDegrees,                  FieldUse::Text,       {Section::kPosition, 8}},
    {"",                   "Adjusted Degrees",      Degrees,       &AdjustedDegrees,             FieldUse::Text,       {Section::kPosition, 9}},
    {"fixDistanceKm",      "Network Distance",      Real,          &FixDistance<&FieldRecord::zeb3Fix>,  kReports | Map,  {Section::kPosition, 19},     None,       &HasFixCheck<&FieldRecord::zeb3Fix>,          kKm},
    {"fixInCircle",        "In Network Circle",     Flag,          &FixWithin<&FieldRecord::zeb3Fix>,    kReports | Map,  {Section::kPosition, 20},     None,       &HasFixCircle<&FieldRecord::zeb3Fix>},
    {"valid",              "Valid",                 Flag,          Of<&F::m_valid>,              kReports,             {Section::kPosition, 1},        WhenClear,  nullptr,                                      kNoFix},
    {"antennaLost",        "Antenna Lost",          Flag,          Of<&F::m_antennaLost>,        kReports | Map,       {Section::kPosition, 10},       WhenSet},
    {"prevSuppressed",     "Prev Suppressed",       Flag,          Of<&F::m_prevSuppressed>,     kReports | Map,       {Section::kPosition, 13}},
    {"positionScheduled",  "Scheduled",             Flag,          Of<&F::m_positionScheduled>,  kReports | Map,       {Section::kPosition, 12}},
    {"motionDetected",     "Motion Detected",       Flag,          Of<&F::m_motionDetected>,     kReports | Map,       {Section::kPosition, 11},       WhenSet},
    {"trigger1",           "Trigger 1",             Flag,          Of<&F::m_trigger1>,           kReports | Map,       {Section::kPosition, 14},       WhenSet},
    {"trigger2",           "Trigger 2",             Flag,          Of<&F::m_trigger2>,           kReports,             {Section::kPosition, 15},       WhenSet,    kPositionOnly},
    {"trigger3",           "Trigger 3",             Flag,          Of<&F::m_trigger3>,           kReports,             {Section::kPosition, 16},       WhenSet,    kPositionOnly},
    {"trigger4",           "Trigger 4",             Flag,          Of<&F::m_trigger4>,           kReports,             {Section::kPosition, 17},       WhenSet,    kPositionOnly},
    {"satelliteCount",     "Number of Satellites",  Number,        Of<&F::m_satelliteCount>,     kReports | Map,       {Section::kPosition, 18},       None,       kPositionOnly},
    {"ccConfirmation",     "C&C Confirmation",      Text,          Of<&F::m_ccConfirmation>,     kReports,             {Section::kCcConfirmation, 1}},
    {"rejected",           "Rejected",              Flag,          Of<&F::m_rejected>,           kReports,             {Section::kCcConfirmation, 2},  WhenSet},
    {"dateTime",           "Date/Time",             Text,          Of<&F::m_dateTime>,           kReports,             {Section::kBeacon, 1}},
    {"sequenceNumber",     "Sequence No",           Number,        Of<&F::m_sequenceNumber>,     kReports,             {Section::kBeacon, 2}},
};
// clang-format on

bool IsReport(const FieldRecord& record) { return record.message.page == ResultPage::Zeb3Report; }

}  // namespace

const FieldFamily& Zeb3FieldTable::Family() {
    // With IsReport as its condition, OnTab passes this family over for a message whose page is
    // not the ZEB-3 report, even though its tab matches.
    static const FieldFamily family("zeb3", ReadingTab::Zeb3AndUp, &IsReport, kRows, kSections);
    return family;
}

// Returns literals, which last for the whole run, so the FieldValue that Group makes from one can
// point at it without a copy.
const char* Zeb3FieldTable::GroupName(Zeb3Group group) {
    // There is no default case, so compilers that check switches over enumerations can warn when a
    // new group has no name.
    switch (group) {
        case Zeb3Group::Bit: return "BIT";
        case Zeb3Group::Position: return "Position";
        case Zeb3Group::CcConfirmation: return "C&C";
        case Zeb3Group::Beacon: return "Beacon";
    }
    // Reached only by a value outside the four groups. It has to be an empty text and not a null
    // pointer, because Group turns the result into a string_view, which must not be built from
    // null.
    return "";
}
