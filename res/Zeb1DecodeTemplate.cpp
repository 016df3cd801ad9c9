/*
 * Lays out the page on which a ZEB-1 message is shown, as a constant table of labels, check boxes,
 * edits and group boxes. Nothing here decodes: a dialog built from the template takes its controls
 * from the table, and other code reaches them by id. The left half holds position, alarm
 * conditions and user data, the right half the Setup group with modem, alarm configuration and
 * zones. Values repeated for the four alarms share a base id to which alarms 2 to 4 add an offset,
 * so code can step through them in a loop.
 */
#include "res/PageTemplates.h"
#include "res/ResourceIds.h"
#include "res/Zeb1DecodeIds.h"

namespace {

using K = ControlKind;

// Every control starts greyed: the first decode enables those of its kind.
constexpr std::uint32_t kOff = kControlDisabled;
// Read-only is a bit of its own beside the greying: enabling the edit lifts only the disabled
// state, so a decoded text can then be selected but not typed over. Automatic scrolling lets a
// text wider than its box run past the edge.
constexpr std::uint32_t kShown = kControlDisabled | kControlBorder | kControlReadOnly | kControlAutoScrollHorizontal;
// For number boxes. The two interval edits both end at 427 + 26 = 453, so their last digits stand
// one under the other whatever the length of the numbers.
constexpr std::uint32_t kShownRight = kShown | kControlRightAligned;

// These are offsets from alarm 1's id, not alarm numbers: IDC_ALARM1_LEVEL + kAlarm2 is the id
// right after IDC_ALARM1_LEVEL. Triggered, level, missed, condition, mode and row label use them
// alike, so each of those base ids needs the next three numbers kept free. A control that took one
// of them would share its id with an alarm's, and a lookup by id could not tell the two apart.
constexpr int kAlarm2 = 1;
// In the Alarm Conditions group the offset goes with a column, 26 units further right each time:
// the level boxes start at 92, 118, 144 and 170, the third being 92 + 2 * 26. The positions are
// written out in the table, so moving a column means changing its triggered, level and missed
// entries together.
constexpr int kAlarm3 = 2;
// In the Alarm Configuration group the alarms run downwards instead, with edits at 96, 108, 120
// and 133. The last step is 13 units rather than 12, so a row's height on the page does not follow
// from its offset.
constexpr int kAlarm4 = 3;

// Check boxes without text and every edit carry the name of the labels that
// frame them: the row and the alarm's column, or the label beside.
constexpr ControlTemplate kControls[] = {
    {IDC_ZEB1_LATITUDE_LABEL, K::StaticText, "Latitude", {8, 21, 27, 8}, kOff},
    {IDC_ZEB1_LATITUDE, K::Edit, "", {44, 20, 50, 12}, kShown, "Latitude"},
    {IDC_ZEB1_LONGITUDE, K::Edit, "", {44, 36, 50, 12}, kShown, "Longitude"},
    {IDC_ZEB1_POSITION_GROUP, K::GroupBox, "Position", {0, 5, 222, 66}, kOff},
    {IDC_ZEB1_LONGITUDE_LABEL, K::StaticText, "Longitude", {8, 37, 32, 8}, kOff},
    {IDC_FIX_3D, K::CheckBox, "3D Fix", {96, 53, 36, 10}, kOff | kControlTextLeftOfBox},
    {IDC_ALARM_CONDITIONS_GROUP, K::GroupBox, "Alarm Conditions", {0, 77, 222, 60}, kOff},
    {IDC_TRIGGERED_LABEL, K::StaticText, "Triggered", {45, 93, 32, 8}, kOff},
    {IDC_LEVEL_LABEL, K::StaticText, "Level", {45, 108, 18, 8}, kOff},
    {IDC_ALARM1_TRIGGERED, K::CheckBox, "", {93, 94, 16, 8}, kOff, "Alarm 1 Triggered"},
    {IDC_ALARM1_TRIGGERED + kAlarm2, K::CheckBox, "", {119, 94, 16, 8}, kOff, "Alarm 2 Triggered"},
    {IDC_ALARM1_TRIGGERED + kAlarm3, K::CheckBox, "", {145, 94, 16, 8}, kOff, "Alarm 3 Triggered"},
    {IDC_ALARM1_TRIGGERED + kAlarm4, K::CheckBox, "", {171, 94, 16, 8}, kOff, "Alarm 4 Triggered"},
    {IDC_ALARM1_LEVEL, K::Edit, "", {92, 107, 11, 12}, kShownRight, "Alarm 1 Level"},
    {IDC_ALARM1_LEVEL + kAlarm2, K::Edit, "", {118, 107, 11, 12}, kShownRight, "Alarm 2 Level"},
    {IDC_ALARM1_LEVEL + kAlarm3, K::Edit, "", {144, 107, 11, 12}, kShownRight, "Alarm 3 Level"},
    {IDC_ALARM1_LEVEL + kAlarm4, K::Edit, "", {170, 107, 11, 12}, kShownRight, "Alarm 4 Level"},
    {IDC_ALARM_NUMBERS_LABEL, K::StaticText, "1           2           3           4", {95, 82, 83, 8}, kOff},
    {IDC_ALARM1_MISSED, K::CheckBox, "", {93, 124, 16, 8}, kOff, "Alarm 1 Missed"},
    {IDC_ALARM1_MISSED + kAlarm2, K::CheckBox, "", {119, 124, 16, 8}, kOff, "Alarm 2 Missed"},
    {IDC_ALARM1_MISSED + kAlarm3, K::CheckBox, "", {145, 124, 16, 8}, kOff, "Alarm 3 Missed"},
    {IDC_ALARM1_MISSED + kAlarm4, K::CheckBox, "", {171, 124, 16, 8}, kOff, "Alarm 4 Missed"},
    {IDC_MISSED_LABEL, K::StaticText, "Missed", {45, 122, 22, 8}, kOff},
    {IDC_GPS_FAIL_COUNT, K::Edit, "", {160, 36, 12, 12}, kShownRight, "GPS Fail Count"},
    {IDC_GEO_FENCE_ZONE, K::Edit, "", {160, 20, 15, 12}, kShownRight, "Geo-Fence Zone"},
    {IDC_GPS_FAIL_COUNT_LABEL, K::StaticText, "GPS Fail Count", {102, 37, 48, 8}, kOff},
    {IDC_GEO_FENCE_ZONE_LABEL, K::StaticText, "Geo-Fence Zone", {102, 22, 54, 8}, kOff},
    {IDC_USER_DATA, K::Edit, "", {45, 150, 171, 14}, kShown, "User Data"},
    {IDC_USER_DATA_LABEL, K::StaticText, "User Data", {6, 152, 33, 8}, kOff},
    {IDC_SETUP_GROUP, K::GroupBox, "Setup", {234, 6, 234, 181}, kOff},
    {IDC_RF_CHANNEL_LABEL, K::StaticText, "RF Channel", {253, 30, 38, 8}, kOff},
    {IDC_TRANSMIT_POWER_LABEL, K::StaticText, "Transmit Power", {253, 46, 50, 8}, kOff},
    {IDC_TRANSMIT_POWER, K::Edit, "", {325, 43, 25, 12}, kShownRight, "Transmit Power"},
    {IDC_TRANSMITS_LABEL, K::StaticText, "Number of Transmits", {253, 61, 67, 8}, kOff},
    {IDC_ZEB1_TRANSMIT_COUNT, K::Edit, "", {325, 59, 18, 12}, kShownRight, "Number of Transmits"},
    {IDC_MIN_INTERVAL_LABEL, K::StaticText, "Minimum Interval", {365, 46, 55, 8}, kOff},
    {IDC_MIN_INTERVAL, K::Edit, "", {427, 43, 26, 12}, kShownRight, "Minimum Interval"},
    {IDC_MAX_INTERVAL_LABEL, K::StaticText, "Maximum Interval", {365, 62, 58, 8}, kOff},
    {IDC_MAX_INTERVAL, K::Edit, "", {427, 59, 26, 12}, kShownRight, "Maximum Interval"},
    {IDC_GEO_FENCE_ZONES_LABEL, K::StaticText, "Geo-Fence Zones", {257, 164, 57, 8}, kOff},
    {IDC_GEO_FENCE_ZONES, K::Edit, "", {324, 162, 18, 12}, kShownRight, "Geo-Fence Zones"},
    {IDC_RAS_ZONES_LABEL, K::StaticText, "RAS Zones", {378, 164, 36, 8}, kOff},
    {IDC_RAS_ZONES, K::Edit, "", {423, 162, 18, 12}, kShownRight, "RAS Zones"},
    {IDC_MODEM_GROUP, K::GroupBox, "Modem", {240, 15, 220, 61}, kOff},
    {IDC_ZONES_GROUP, K::GroupBox, "Zones", {240, 153, 221, 28}, kOff},
    {IDC_ALARM_CONFIGURATION_GROUP, K::GroupBox, "Alarm Configuration", {240, 80, 221, 72}, kOff},
    {IDC_ALARM1_CONDITION, K::Edit, "", {292, 96, 58, 12}, kShown, "Alarm 1 Condition"},
    {IDC_ALARM1_CONDITION + kAlarm2, K::Edit, "", {292, 108, 58, 12}, kShown, "Alarm 2 Condition"},
    {IDC_ALARM1_CONDITION + kAlarm3, K::Edit, "", {292, 120, 58, 12}, kShown, "Alarm 3 Condition"},
    {IDC_ALARM1_CONDITION + kAlarm4, K::Edit, "", {292, 133, 58, 12}, kShown, "Alarm 4 Condition"},
    {IDC_ALARM1_MODE, K::Edit, "", {370, 96, 68, 12}, kShown, "Alarm 1 Mode"},
    {IDC_ALARM1_MODE + kAlarm2, K::Edit, "", {370, 108, 68, 12}, kShown, "Alarm 2 Mode"},
    {IDC_ALARM1_MODE + kAlarm3, K::Edit, "", {370, 120, 68, 12}, kShown, "Alarm 3 Mode"},
    {IDC_ALARM1_MODE + kAlarm4, K::Edit, "", {370, 133, 68, 12}, kShown, "Alarm 4 Mode"},
    {IDC_CONDITION_LABEL, K::StaticText, "Condition", {306, 86, 31, 8}, kOff},
    {IDC_MODE_LABEL, K::StaticText, "Mode", {390, 86, 18, 8}, kOff},
    {IDC_ALARM_ROW1_LABEL, K::StaticText, "1", {272, 98, 8, 8}, kOff},
    {IDC_ALARM_ROW1_LABEL + kAlarm2, K::StaticText, "2", {272, 110, 8, 8}, kOff},
    {IDC_ALARM_ROW1_LABEL + kAlarm3, K::StaticText, "3", {272, 122, 8, 8}, kOff},
    {IDC_ALARM_ROW1_LABEL + kAlarm4, K::StaticText, "4", {272, 135, 8, 8}, kOff},
    {IDC_RF_CHANNEL_A, K::CheckBox, "A", {326, 29, 21, 10}, kOff, "RF Channel A"},
    {IDC_RF_CHANNEL_A + 1, K::CheckBox, "B", {355, 29, 20, 10}, kOff, "RF Channel B"},
    {IDC_RF_CHANNEL_A + 2, K::CheckBox, "C", {384, 29, 21, 10}, kOff, "RF Channel C"},
    {IDC_RF_CHANNEL_A + 3, K::CheckBox, "D", {413, 29, 21, 10}, kOff, "RF Channel D"},
};

}  // namespace

// The rectangle is in dialog units within the parent: the page starts 15 across and 70 down, so
// the label at 8, 21 lands at 23, 91 of the main window. The Setup group ends at 234 + 234 = 468,
// inside the width of 472. Dialog units scale with the font, so another font or size resizes the
// whole page.
const DialogTemplate kZeb1DecodeTemplate{
    IDD_ZEB1_DECODE, {15, 70, 472, 200}, "MS Shell Dlg", 8, "", kDialogChild | kDialogVisible, kControls};
