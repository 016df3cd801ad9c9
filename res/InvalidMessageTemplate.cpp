#include "res/ResourceIds.h"
#include "res/ShellTemplates.h"

namespace {

constexpr ControlTemplate kControls[] = {
    {kNoControlId, ControlKind::StaticText, "Invalid Message", {209, 95, 52, 8}},
};

}  // namespace

// Not visible when created: the main window shows it for a payload that is
// neither a ZEB-3 report nor a BGAN status message.
const DialogTemplate kInvalidMessageTemplate{
    IDD_INVALID_MESSAGE, {15, 70, 472, 199}, "MS Shell Dlg", 8, "", kDialogChild, kControls};
