/*
 * Lays out the BGAN status page as constant data: two columns of labelled edits, a column of check
 * boxes and, below them, four channel frames with two check boxes each. Each rectangle gives left,
 * top, width and height. Labels and frames carry no number; the edits and check boxes do, and it
 * is by these that code can reach them. The audio boxes are numbered by offset from
 * IDC_AUDIO_FIRST_BIT, two for each channel: the second bit of channel 3 is 1137 + 5 = 1142. The
 * last offset, 7, gives 1144, which must stay equal to IDC_AUDIO_LAST_BIT.
 */
#include "res/BganStatusIds.h"
#include "res/PageTemplates.h"
#include "res/ResourceIds.h"

namespace {

using K = ControlKind;

// Style of every edit on the page: it shows a value and takes no typing, and a value wider than
// the box can scroll sideways. There is no tab-stop flag in it. The edits are 14 high and their
// rows 16 apart, so a row added after the one at 83 belongs at 99, with its label 2 lower at 101.
constexpr std::uint32_t kShown = kControlBorder | kControlReadOnly | kControlAutoScrollHorizontal;

// The audio bits' own texts repeat in every channel, so their names carry
// the channel; every edit carries the label beside it.
constexpr ControlTemplate kControls[] = {
    {kNoControlId, K::StaticText, "ARM On Time", {26, 37, 44, 8}},
    {kNoControlId, K::StaticText, "Cooler On Time", {26, 53, 50, 8}},
    {kNoControlId, K::StaticText, "BGAN Connection Status", {26, 69, 80, 8}},
    {kNoControlId, K::StaticText, "BGAN Signal Strength", {26, 85, 70, 8}},
    {IDC_ARM_ON_TIME, K::Edit, "", {112, 35, 40, 14}, kShown, "ARM On Time"},
    {IDC_COOLER_ON_TIME, K::Edit, "", {112, 51, 40, 14}, kShown, "Cooler On Time"},
    {IDC_CONNECTION_STATUS, K::Edit, "", {112, 67, 40, 14}, kShown, "BGAN Connection Status"},
    {IDC_SIGNAL_STRENGTH, K::Edit, "", {112, 83, 40, 14}, kShown, "BGAN Signal Strength"},
    {kNoControlId, K::StaticText, "Voltage", {172, 46, 25, 8}},
    {kNoControlId, K::StaticText, "Trigger Count", {172, 62, 45, 8}},
    {kNoControlId, K::StaticText, "Downlink Count", {172, 78, 50, 8}},
    {IDC_VOLTAGE, K::Edit, "", {258, 44, 40, 14}, kShown, "Voltage"},
    {IDC_TRIGGER_COUNT, K::Edit, "", {258, 60, 40, 14}, kShown, "Trigger Count"},
    {IDC_DOWNLINK_COUNT, K::Edit, "", {258, 76, 40, 14}, kShown, "Downlink Count"},
    {IDC_ORIGINATED_BY_BGAN, K::CheckBox, "Originated By BGAN", {349, 26, 79, 10}},
    {IDC_INTERNAL_SUPPLY_ACTIVE, K::CheckBox, "Internal Supply Active", {349, 41, 87, 10}},
    {IDC_ARM_FAIL, K::CheckBox, "ARM Fail", {349, 56, 43, 10}},
    {IDC_ANTENNA_LOSS, K::CheckBox, "Antenna Loss", {349, 71, 59, 10}},
    {IDC_BGAN_TAMPER, K::CheckBox, "Tamper", {349, 86, 40, 10}},
    {IDC_MOTION, K::CheckBox, "Motion", {349, 101, 37, 10}},
    {kNoControlId, K::GroupBox, "Audio Data", {88, 117, 285, 59}},
    {kNoControlId, K::GroupBox, "Channel 1", {98, 132, 63, 35}},
    {IDC_AUDIO_FIRST_BIT, K::CheckBox, "First Bit", {105, 142, 40, 10}, kControlDefault, "Channel 1 First Bit"},
    {IDC_AUDIO_FIRST_BIT + 1, K::CheckBox, "Second Bit", {105, 153, 49, 10}, kControlDefault, "Channel 1 Second Bit"},
    {kNoControlId, K::GroupBox, "Channel 2", {167, 132, 63, 35}},
    {IDC_AUDIO_FIRST_BIT + 2, K::CheckBox, "First Bit", {174, 142, 40, 10}, kControlDefault, "Channel 2 First Bit"},
    {IDC_AUDIO_FIRST_BIT + 3, K::CheckBox, "Second Bit", {174, 153, 49, 10}, kControlDefault, "Channel 2 Second Bit"},
    {kNoControlId, K::GroupBox, "Channel 3", {235, 132, 63, 35}},
    {IDC_AUDIO_FIRST_BIT + 4, K::CheckBox, "First Bit", {242, 142, 40, 10}, kControlDefault, "Channel 3 First Bit"},
    {IDC_AUDIO_FIRST_BIT + 5, K::CheckBox, "Second Bit", {242, 153, 49, 10}, kControlDefault, "Channel 3 Second Bit"},
    {kNoControlId, K::GroupBox, "Channel 4", {303, 132, 63, 35}},
    {IDC_AUDIO_FIRST_BIT + 6, K::CheckBox, "First Bit", {310, 142, 40, 10}, kControlDefault, "Channel 4 First Bit"},
    {IDC_AUDIO_FIRST_BIT + 7, K::CheckBox, "Second Bit", {310, 153, 49, 10}, kControlDefault, "Channel 4 Second Bit"},
};

}  // namespace

// Not visible when created: the main window shows it for a status message.
const DialogTemplate kBganStatusTemplate{
    IDD_BGAN_STATUS, {15, 70, 472, 199}, "MS Shell Dlg", 8, "", kDialogChild, kControls};
