#include "framework/StandardIds.h"
#include "res/MessageListIds.h"
#include "res/ResourceIds.h"
#include "res/ShellTemplates.h"

namespace {

using K = ControlKind;

constexpr std::uint32_t kBottomRight = kControlFollowRight | kControlFollowBottom;

// Laid out at the least size the window takes, beside the main window on a
// small screen; it opens larger. The list takes every bit of room the window
// gains; the filter runs along its top, with Follow at its right end as a
// live capture's switch lies in its toolbar; the buttons stay in the bottom right
// corner, and while a reading or an export is under way its progress and
// Cancel lie over the right end of the status line.
constexpr ControlTemplate kControls[] = {
    {kNoControlId, K::StaticText, "Filter:", {7, 9, 26, 8}},
    {IDC_LIST_FILTER, K::Edit, "", {34, 7, 185, 12},
     kControlBorder | kControlTabStop | kControlStretchWidth, "Filter"},
    {IDC_FOLLOW, K::CheckBox, "&Follow", {225, 8, 38, 10}, kControlTabStop | kControlFollowRight},
    {IDC_MESSAGE_LIST, K::ListView, "", {7, 23, 256, 92},
     kControlBorder | kControlTabStop | kControlStretchWidth | kControlStretchHeight, "Messages"},
    {IDC_EXPORT_SELECTED_ONLY, K::CheckBox, "Export the selected rows only", {7, 120, 140, 10},
     kControlTabStop | kControlFollowBottom},
    {IDC_EXPORT, K::PushButton, "Export...", {156, 118, 50, 14}, kControlTabStop | kBottomRight},
    {IDCANCEL, K::PushButton, "Close", {213, 118, 50, 14}, kControlTabStop | kBottomRight},
    {IDC_LIST_STATUS, K::StatusLine, "", {0, 138, 270, 12}, kControlStretchWidth | kControlFollowBottom, "Status"},
    {IDC_LIST_PROGRESS, K::ProgressBar, "", {120, 139, 100, 10}, kControlHidden | kBottomRight, "Progress"},
    {IDC_STOP_WORK, K::PushButton, "Cancel", {222, 138, 46, 12}, kControlTabStop | kControlHidden | kBottomRight},
};

}  // namespace

// Its size is the smallest the window may be; it opens at the size it last
// had, or else at 560 by 214.
const DialogTemplate kMessageListTemplate{
    IDD_MESSAGE_LIST, {0, 0, 270, 150}, "MS Shell Dlg", 8, "Messages - Zeb4Decode",
    kDialogSystemMenu | kDialogResizable, kControls, 560, 214};
