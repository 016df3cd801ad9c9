/*
 * Lays out the page for a ZEB-3 report as a constant table: the BIT group on top, the position in
 * the middle, the C&C confirmation and the beacon at the bottom. Everything but the Bias row
 * starts greyed. The bias edits take input from the start, because the main window hands the
 * page's bias to the decoder with each payload. The table sets only the starting state; code that
 * finds the controls by id fills, enables and reveals them.
 */
#include "res/PageTemplates.h"
#include "res/ResourceIds.h"
#include "res/Zeb3DecodeIds.h"

namespace {

using K = ControlKind;

// For labels, check boxes and groups. The Bias label goes without it, to match the two edits
// beside it that are open from the start.
constexpr std::uint32_t kOff = kControlDisabled;
// Hidden controls share their place with visible ones: the Battery Life edit covers 229 to 269
// across and 28 to 42 down, the Discharge Rate edit 211 to 251 and 33 to 47. Whoever shows the one
// set has to hide the other, or they are drawn over each other.
constexpr std::uint32_t kHiddenOff = kControlDisabled | kControlHidden;
// Read-only outlasts the greying, so an enabled edit still refuses typing.
constexpr std::uint32_t kDisplay = kControlDisabled | kControlBorder | kControlReadOnly;
// The digits style limits typing, not a text set by the program, so the code that fills the edit
// answers for its form.
constexpr std::uint32_t kCount = kDisplay | kControlDigitsOnly;
// Bringing such an edit into use takes two steps, enabling and showing; either one alone leaves it
// greyed or out of sight.
constexpr std::uint32_t kHiddenCount = kCount | kControlRightAligned | kControlHidden;
// Neither disabled nor read-only: the operator can tab here and type a bias before the first
// payload arrives.
constexpr std::uint32_t kBiasEntry = kControlBorder | kControlTabStop;
// Greyed at first like the displays, but without the read-only bit, so once enabled it accepts
// typing.
constexpr std::uint32_t kBeaconEntry = kControlDisabled | kControlBorder | kControlTabStop;

// The check boxes without a telling text of their own, the padded texts and
// every edit carry the name of what is printed beside them.
constexpr ControlTemplate kControls[] = {
    {IDC_BIT_GROUP, K::GroupBox, "BIT", {2, 0, 466, 54}, kOff},
    {IDC_REASON_GROUP, K::GroupBox, "Reason", {6, 9, 132, 42}, kOff},
    {IDC_POWER_ON, K::CheckBox, "Power On ", {20, 22, 49, 10}, kOff, "Power On"},
    {IDC_BIT_SCHEDULED, K::CheckBox, "Scheduled", {20, 35, 50, 10}, kOff, "Reason Scheduled"},
    {IDC_COMMANDED, K::CheckBox, "Commanded", {78, 21, 55, 10}, kOff},
    {IDC_TAMPER, K::CheckBox, "Tamper        ", {78, 35, 56, 10}, kOff, "Tamper"},
    {IDC_BATTERY_LEVEL_LABEL, K::StaticText, "Battery Level", {163, 19, 42, 8}, kOff},
    {IDC_BATTERY_LEVEL, K::Edit, "", {211, 16, 40, 14}, kCount, "Battery Level"},
    {IDC_DISCHARGE_RATE_LABEL, K::StaticText, "Discharge Rate", {156, 36, 50, 8}, kOff},
    {IDC_DISCHARGE_RATE, K::Edit, "", {211, 33, 40, 14}, kCount, "Discharge Rate"},
    {IDC_TRANSMIT_COUNT_LABEL, K::StaticText, "Transmit Count", {192, 16, 48, 8}, kHiddenOff},
    {IDC_TRANSMIT_COUNT, K::Edit, "", {256, 13, 40, 14}, kHiddenCount, "Transmit Count"},
    {IDC_BATTERY_LIFE_LABEL, K::StaticText, "Battery Life", {189, 31, 36, 8}, kHiddenOff},
    {IDC_BATTERY_LIFE, K::Edit, "", {229, 28, 40, 14}, kDisplay | kControlTabStop | kControlHidden,
     "Battery Life in days"},
    {IDC_BATTERY_LIFE_UNIT, K::StaticText, "days", {272, 32, 16, 8}, kHiddenOff},
    {IDC_POWER_FAULT, K::CheckBox, "Power Fault", {324, 21, 53, 10}, kOff},
    {IDC_MOTE_FAULT, K::CheckBox, "Mote Fault", {324, 36, 49, 10}, kOff},
    {IDC_MODEM_FAULT, K::CheckBox, "Modem Fault", {400, 21, 57, 10}, kOff},
    {IDC_GPS_FAULT, K::CheckBox, "GPS Fault", {400, 36, 48, 10}, kOff},

    {IDC_POSITION_GROUP, K::GroupBox, "Position", {2, 58, 466, 83}, kOff},
    {IDC_VALID, K::CheckBox, "Valid", {35, 57, 31, 10}, kOff | kControlTextLeftOfBox},
    {IDC_LATITUDE_LABEL, K::StaticText, "Latitude", {70, 71, 26, 8}, kOff},
    {IDC_LONGITUDE_LABEL, K::StaticText, "Longitude", {138, 70, 32, 8}, kOff},
    {IDC_RAW_LABEL, K::StaticText, "Raw", {24, 86, 16, 8}, kOff},
    {IDC_RAW_LATITUDE, K::Edit, "", {60, 83, 50, 14}, kDisplay, "Raw Latitude"},
    {IDC_RAW_LONGITUDE, K::Edit, "", {131, 83, 50, 14}, kDisplay, "Raw Longitude"},
    {IDC_BIAS_LABEL, K::StaticText, "Bias", {24, 106, 14, 8}},
    {IDC_BIAS_LATITUDE, K::Edit, "", {60, 103, 50, 14}, kBiasEntry, "Bias Latitude"},
    {IDC_BIAS_LONGITUDE, K::Edit, "", {131, 103, 50, 14}, kBiasEntry, "Bias Longitude"},
    {IDC_ADJUSTED_LABEL, K::StaticText, "Adjusted", {24, 122, 28, 8}, kOff},
    {IDC_ADJUSTED_LATITUDE, K::Edit, "", {60, 122, 50, 14}, kDisplay, "Adjusted Latitude"},
    {IDC_ADJUSTED_LONGITUDE, K::Edit, "", {131, 122, 50, 14}, kDisplay, "Adjusted Longitude"},
    {IDC_ANTENNA_LOST, K::CheckBox, "Antenna Lost", {242, 74, 58, 10}, kOff},
    {IDC_MOTION_DETECTED, K::CheckBox, "Motion Detected", {242, 87, 69, 10}, kOff},
    {IDC_POSITION_SCHEDULED, K::CheckBox, "Scheduled", {327, 74, 50, 10}, kOff, "Position Scheduled"},
    {IDC_PREV_SUPPRESSED, K::CheckBox, "Prev Suppressed", {327, 87, 70, 10}, kOff},
    {IDC_SATELLITES_LABEL, K::StaticText, "Number of Satellites", {413, 72, 37, 17}, kOff | kControlCentred},
    {IDC_SATELLITE_COUNT, K::Edit, "", {410, 89, 40, 14}, kCount | kControlRightAligned | kControlTabStop,
     "Number of Satellites"},
    {IDC_TRIGGERS_GROUP, K::GroupBox, "Triggers", {219, 106, 243, 29}, kOff},
    {IDC_TRIGGER1, K::CheckBox, "1", {246, 118, 20, 10}, kOff, "Trigger 1"},
    {IDC_TRIGGER2, K::CheckBox, "2", {301, 118, 20, 10}, kOff, "Trigger 2"},
    {IDC_TRIGGER3, K::CheckBox, "3", {356, 118, 20, 10}, kOff, "Trigger 3"},
    {IDC_TRIGGER4, K::CheckBox, "4", {411, 118, 20, 10}, kOff, "Trigger 4"},

    {IDC_CC_GROUP, K::GroupBox, "C&&C Confirmation", {2, 147, 208, 42}, kOff},
    {IDC_CC_CONFIRMATION, K::Edit, "", {6, 157, 180, 15}, kDisplay, "C&&C Confirmation"},
    {IDC_REJECTED, K::CheckBox, "Rejected", {64, 176, 45, 10}, kOff},

    {IDC_BEACON_GROUP, K::GroupBox, "Beacon", {228, 147, 240, 42}, kOff},
    {IDC_DATE_TIME_LABEL, K::StaticText, "Date/Time", {236, 164, 35, 8}, kOff},
    {IDC_DATE_TIME, K::Edit, "", {276, 162, 76, 14}, kBeaconEntry, "Date/Time"},
    {IDC_SEQUENCE_LABEL, K::StaticText, "Sequence No", {371, 165, 45, 8}, kOff},
    {IDC_SEQUENCE_NUMBER, K::Edit, "", {420, 163, 40, 14}, kBeaconEntry, "Sequence No"},
};

}  // namespace

// This is the same rectangle as the ZEB-1 page's, so the pages lie on top of each other and the
// main window shows one at a time. The lowest groups end at 147 + 42 = 189 of 200 units. A const
// at namespace scope stays private to its file unless an extern declaration comes before it, so
// one must be in view here.
const DialogTemplate kZeb3DecodeTemplate{
    IDD_ZEB3_DECODE, {15, 70, 472, 200}, "MS Sans Serif", 8, "", kDialogChild | kDialogVisible, kControls};
