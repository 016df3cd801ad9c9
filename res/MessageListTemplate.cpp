#include "framework/StandardIds.h"
#include "res/MessageListIds.h"
#include "res/ResourceIds.h"
#include "res/ShellTemplates.h"

namespace {

using K = ControlKind;

constexpr std::uint32_t kBottomRight = kControlFollowRight | kControlFollowBottom;

// The list takes every bit of room the window gains; the buttons stay in the
// bottom right corner, the choice of rows beside them on the left.
constexpr ControlTemplate kControls[] = {
    {IDC_MESSAGE_LIST, K::ListView, "", {7, 7, 546, 170},
     kControlBorder | kControlTabStop | kControlStretchWidth | kControlStretchHeight, "Messages"},
    {IDC_EXPORT_SELECTED_ONLY, K::CheckBox, "Export the selected rows only", {7, 184, 140, 10},
     kControlTabStop | kControlFollowBottom},
    {IDC_EXPORT, K::PushButton, "Export...", {440, 182, 50, 14}, kControlTabStop | kBottomRight},
    {IDCANCEL, K::PushButton, "Close", {503, 182, 50, 14}, kControlTabStop | kBottomRight},
    {IDC_LIST_STATUS, K::StatusLine, "", {0, 202, 560, 12}, kControlStretchWidth | kControlFollowBottom, "Status"},
};

}  // namespace

// Its size is the smallest the window may be; it opens at the size it last had.
const DialogTemplate kMessageListTemplate{
    IDD_MESSAGE_LIST, {0, 0, 560, 214}, "MS Shell Dlg", 8, "Messages - Zeb4Decode",
    kDialogSystemMenu | kDialogResizable, kControls};
