/*
 * Builds the status text of one decoded message in the reading asked for. MessageStatus::Text
 * picks a builder by family and then by page, and each builder passes its parts to Append in a
 * fixed order. The flag tables pair a label with a pointer to a member, so one loop serves all
 * flags of a page.
 */
#include "batch/MessageStatus.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "geo/FixedText.h"

namespace {

// The order of the table entries is the order of the labels in the status text; a new flag needs
// an entry here and a larger array size.
struct Flag {
    std::string_view label;
    std::int32_t Zeb3ReportFields::*field;
};

// A decode clears every field its kind does not carry, so a set flag is
// always one the report holds.
constexpr std::array<Flag, 11> kZeb3Flags = {{
    {"Tamper", &Zeb3ReportFields::m_tamper},
    {"Power Fault", &Zeb3ReportFields::m_powerFault},
    {"GPS Fault", &Zeb3ReportFields::m_gpsFault},
    {"Modem Fault", &Zeb3ReportFields::m_modemFault},
    {"Mote Fault", &Zeb3ReportFields::m_moteFault},
    {"Antenna Lost", &Zeb3ReportFields::m_antennaLost},
    {"Motion Detected", &Zeb3ReportFields::m_motionDetected},
    {"Trigger 1", &Zeb3ReportFields::m_trigger1},
    {"Trigger 2", &Zeb3ReportFields::m_trigger2},
    {"Trigger 3", &Zeb3ReportFields::m_trigger3},
    {"Trigger 4", &Zeb3ReportFields::m_trigger4},
}};

struct BganFlag {
    std::string_view label;
    std::int32_t BganStatusFields::*field;
};

constexpr std::array<BganFlag, 4> kBganFlags = {{
    {"ARM Fail", &BganStatusFields::m_armFail},
    {"Antenna Loss", &BganStatusFields::m_antennaLoss},
    {"Tamper", &BganStatusFields::m_tamper},
    {"Motion", &BganStatusFields::m_motion},
}};

// The separator goes in only when something is already there, so callers need not know which part
// is first: "Tamper" and then "GPS Fault" gives "Tamper, GPS Fault".
void Append(std::string& status, std::string_view part) {
    if (!status.empty()) status += ", ";
    status += part;
}

bool CarriesPosition(Zeb3Kind kind) { return kind == Zeb3Kind::Position || kind == Zeb3Kind::Combined; }
bool CarriesBattery(Zeb3Kind kind) { return kind == Zeb3Kind::Bit || kind == Zeb3Kind::Combined; }

std::string Zeb3Status(const DecodedMessage& message) {
    const Zeb3ReportFields& fields = message.zeb3;
    const Zeb3Kind kind = message.zeb3Outcome.kind;
    std::string status;
    // The kind is tested as well because a cleared m_valid is also 0: without the test, a report
    // that carries no position would read "No Fix".
    if (CarriesPosition(kind) && fields.m_valid == 0) Append(status, "No Fix");
    for (const Flag& flag : kZeb3Flags)
        if (fields.*flag.field != 0) Append(status, flag.label);
    if (kind == Zeb3Kind::CcConfirmation && fields.m_rejected != 0) Append(status, "Rejected");
    if (CarriesBattery(kind)) {
        // Added whatever its value, even 0, so the status of these kinds is not empty when no flag
        // is set.
        Append(status, "Battery Level " + std::to_string(fields.m_batteryLevel));
        // The days are shown only when the outcome says the battery data is arranged that way;
        // otherwise the level stands alone.
        if (message.zeb3Outcome.battery == BatteryArrangement::BatteryLife)
            Append(status, "Battery Life " + FixedText(fields.m_batteryLifeDays, 2) + " days");
    }
    return status;
}

std::string BganStatus(const BganStatusFields& fields) {
    std::string status;
    for (const BganFlag& flag : kBganFlags)
        if (fields.*flag.field != 0) Append(status, flag.label);
    // The voltage is added without a condition, so a BGAN status has text even with no flag set.
    Append(status, "Voltage " + FixedText(fields.m_voltage, 1));
    return status;
}

// Only the kind with the status group carries alarms.
std::string Zeb1Status(const DecodedMessage& message) {
    const auto& groups = message.zeb1Outcome.groups;
    // Leaves before any field is read, so a kind without this group gives an empty status, with no
    // GPS fail count either.
    if (std::find(groups.begin(), groups.end(), Zeb1Group::Status) == groups.end()) return {};
    const Zeb1MessageFields& fields = message.zeb1;
    std::string status;
    for (std::size_t alarm = 0; alarm < Zeb1MessageFields::kAlarmCount; ++alarm) {
        // Labels count from 1 and the arrays from 0. Triggered and missed are tested separately,
        // so index 0 with both set and level 3 gives "Alarm 1 Triggered (Level 3), Alarm 1
        // Missed".
        const std::string name = "Alarm " + std::to_string(alarm + 1);
        if (fields.m_alarmTriggered[alarm] != 0)
            Append(status, name + " Triggered (Level " + std::to_string(fields.m_alarmLevel[alarm]) + ")");
        if (fields.m_alarmMissed[alarm] != 0) Append(status, name + " Missed");
    }
    if (fields.m_gpsFailCount != 0)
        Append(status, "GPS Fail Count " + std::to_string(fields.m_gpsFailCount));
    return status;
}

}  // namespace

std::string MessageStatus::Text(const DecodedMessage& message, MapFamily family) {
    // The ZEB-1 reading does not depend on the page, which describes the other reading.
    if (family == MapFamily::Zeb1) return Zeb1Status(message);
    switch (message.page) {
        case ResultPage::Zeb3Report: return Zeb3Status(message);
        case ResultPage::BganStatus: return BganStatus(message.bgan);
        case ResultPage::InvalidMessage: break;
    }
    return {};
}
