/*
 * Holds the lists by which the report page enables and shows its controls. ApplyGroups uses
 * kGroups to enable the groups a decode names and disable the rest, while ShowBatteryArrangement
 * uses kBatteryArea and kArrangements to choose what is visible. The two states are independent,
 * so a battery control can be enabled and still hidden.
 */
#pragma once

#include <span>

#include "decode/Zeb3ReportDecoder.h"
#include "pages/ControlList.h"
#include "res/Zeb3DecodeIds.h"

// The report page's control groups and battery arrangements as fixed lists.
// The bias row (1040, 1003, 1004) belongs to no group and stays enabled.
namespace zeb3_controls {

// All nine battery controls are here, whatever the arrangement, so enabling this group also
// readies those an arrangement keeps hidden.
inline constexpr int kBit[] = {
    IDC_BIT_GROUP,           IDC_REASON_GROUP,         IDC_POWER_ON,          IDC_BIT_SCHEDULED,
    IDC_COMMANDED,           IDC_TAMPER,               IDC_POWER_FAULT,       IDC_GPS_FAULT,
    IDC_MODEM_FAULT,         IDC_MOTE_FAULT,           IDC_BATTERY_LEVEL_LABEL, IDC_BATTERY_LEVEL,
    IDC_DISCHARGE_RATE_LABEL, IDC_DISCHARGE_RATE,      IDC_TRANSMIT_COUNT_LABEL, IDC_TRANSMIT_COUNT,
    IDC_BATTERY_LIFE_LABEL,  IDC_BATTERY_LIFE,         IDC_BATTERY_LIFE_UNIT,
};

// The triggers and the satellite count are enabled and disabled together with the coordinates.
inline constexpr int kPosition[] = {
    IDC_POSITION_GROUP,   IDC_RAW_LATITUDE,       IDC_RAW_LONGITUDE,   IDC_ADJUSTED_LATITUDE,
    IDC_ADJUSTED_LONGITUDE, IDC_LATITUDE_LABEL,   IDC_LONGITUDE_LABEL, IDC_RAW_LABEL,
    IDC_ADJUSTED_LABEL,   IDC_ANTENNA_LOST,       IDC_PREV_SUPPRESSED, IDC_POSITION_SCHEDULED,
    IDC_MOTION_DETECTED,  IDC_VALID,              IDC_TRIGGERS_GROUP,  IDC_TRIGGER1,
    IDC_TRIGGER2,         IDC_TRIGGER3,           IDC_TRIGGER4,        IDC_SATELLITES_LABEL,
    IDC_SATELLITE_COUNT,
};

inline constexpr int kCcConfirmation[] = {IDC_CC_GROUP, IDC_CC_CONFIRMATION, IDC_REJECTED};

// The date and sequence edits take typing and are read back by ExchangeEntries, unlike the
// indicators in the other groups.
inline constexpr int kBeacon[] = {
    IDC_BEACON_GROUP, IDC_DATE_TIME_LABEL, IDC_DATE_TIME, IDC_SEQUENCE_LABEL, IDC_SEQUENCE_NUMBER,
};

inline constexpr ControlGroup<Zeb3Group> kGroups[] = {
    {Zeb3Group::Bit, kBit},
    {Zeb3Group::Position, kPosition},
    {Zeb3Group::CcConfirmation, kCcConfirmation},
    {Zeb3Group::Beacon, kBeacon},
};

// All nine controls of the battery area, hidden before one arrangement shows.
inline constexpr int kBatteryArea[] = {
    IDC_TRANSMIT_COUNT_LABEL, IDC_TRANSMIT_COUNT,      IDC_BATTERY_LEVEL_LABEL, IDC_BATTERY_LEVEL,
    IDC_DISCHARGE_RATE_LABEL, IDC_DISCHARGE_RATE,      IDC_BATTERY_LIFE_LABEL,  IDC_BATTERY_LIFE,
    IDC_BATTERY_LIFE_UNIT,
};

// Each control named in an arrangement must also be in kBatteryArea, or it would stay on screen
// after a switch to another one.
inline constexpr int kLevelAndRate[] = {
    IDC_BATTERY_LEVEL_LABEL, IDC_BATTERY_LEVEL, IDC_DISCHARGE_RATE_LABEL, IDC_DISCHARGE_RATE,
};
inline constexpr int kTransmitCount[] = {IDC_TRANSMIT_COUNT_LABEL, IDC_TRANSMIT_COUNT};
inline constexpr int kBatteryLife[] = {IDC_BATTERY_LIFE_LABEL, IDC_BATTERY_LIFE, IDC_BATTERY_LIFE_UNIT};

// Unchanged has no row: Show skips the switch for it, and passing it to ShowBatteryArrangement
// would hide the area and show nothing in its place.
inline constexpr ControlGroup<BatteryArrangement> kArrangements[] = {
    {BatteryArrangement::LevelAndRate, kLevelAndRate},
    {BatteryArrangement::TransmitCount, kTransmitCount},
    {BatteryArrangement::BatteryLife, kBatteryLife},
};

}  // namespace zeb3_controls
