#include "res/ResourceIds.h"
#include "res/ShellIds.h"
#include "res/ShellTemplates.h"
#include "framework/StandardIds.h"

namespace {

using K = ControlKind;

// The Time and ESN boxes only show what a pasted notification held.
constexpr std::uint32_t kShown = kControlBorder | kControlReadOnly | kControlAutoScrollHorizontal;

// The payload box is the only tab stop, and it passes Enter to the window,
// which then closes as its OK command.
constexpr ControlTemplate kControls[] = {
    {IDC_PAYLOAD, K::MultiLineEdit, "", {63, 17, 86, 14},
     kControlBorder | kControlTabStop | kControlWordWrap | kControlAutoScrollVertical, "Payload"},
    {kNoControlId, K::StaticText, "Payload", {27, 20, 26, 8}},
    {kNoControlId, K::GroupBox, "Message", {7, 7, 486, 32}},
    {IDC_TIME_LABEL, K::StaticText, "Time", {194, 21, 16, 8}, kControlDisabled},
    {IDC_TIME, K::Edit, "", {215, 18, 86, 14}, kShown, "Time"},
    {IDC_ESN_LABEL, K::StaticText, "ESN", {383, 21, 16, 8}, kControlDisabled},
    {IDC_ESN, K::Edit, "", {403, 18, 70, 14}, kShown, "ESN"},
    {IDC_RESULT_TABS, K::TabControl, "", {7, 43, 486, 230}, kControlDefault, "Result"},
    {IDC_CLEAR, K::PushButton, "Clear", {380, 279, 50, 14}},
    {IDCANCEL, K::PushButton, "Close", {443, 279, 50, 14}},
};

}  // namespace

// The caption is replaced by the version text when the window opens.
const DialogTemplate kMainDialogTemplate{
    IDD_MAIN, {0, 0, 500, 300}, "MS Shell Dlg", 8, "ZebDecode", kDialogSystemMenu | kDialogFixedFrame, kControls};
