/*
 * Lays out the About box as constant data: an icon, two lines of text and an OK button, with the
 * control table wired into the template at the end.
 */
#include "framework/StandardIds.h"
#include "res/ResourceIds.h"
#include "res/ShellIds.h"
#include "res/ShellTemplates.h"

namespace {

using K = ControlKind;

// Only the version text and the button carry numbers, so only they can be looked up by number.
constexpr ControlTemplate kControls[] = {
    {kNoControlId, K::Icon, "", {11, 17, 21, 20}, kControlDefault, "Zeb4Decode"},
    // The template's text stands until the version text replaces it.
    {IDC_VERSION_TEXT, K::StaticText, "ZebDecode", {40, 10, 119, 8}},
    {kNoControlId, K::StaticText, "Released under the MIT License.", {40, 26, 119, 8}},
    {IDOK, K::PushButton, "OK", {178, 7, 50, 14}, kControlDefaultButton | kControlTabStop},
};

}  // namespace

const DialogTemplate kAboutBoxTemplate{
    IDD_ABOUTBOX, {0, 0, 235, 55}, "MS Sans Serif", 8, "About Zeb4Decode", kDialogSystemMenu | kDialogFixedFrame,
    kControls};
