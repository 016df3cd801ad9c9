#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// A dialog described as plain data: the framework builds the window from it,
// and pages define their layouts without any window-system header.
// Positions and sizes are in dialog units of the dialog's own font.

struct DialogRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

enum class ControlKind {
    Edit,           // single-line edit
    MultiLineEdit,  // edit that wraps or scrolls over several lines
    StaticText,
    GroupBox,
    CheckBox,       // automatic check box: a click toggles it
    PushButton,
    TabControl,
    Icon,           // a static picture, drawn from the application icon
    ListView,       // a list in report view: columns with headings, rows the dialog gives
    StatusLine,     // one line of status text, shown as plain text
    ProgressBar,    // how far a long piece of work has come
};

// Style bits of a control; combine with `|`.
enum ControlStyle : std::uint32_t {
    kControlDefault = 0,
    kControlDisabled = 1u << 0,
    kControlHidden = 1u << 1,
    kControlReadOnly = 1u << 2,
    kControlDigitsOnly = 1u << 3,
    kControlRightAligned = 1u << 4,
    kControlCentred = 1u << 5,
    kControlBorder = 1u << 6,
    kControlTabStop = 1u << 7,
    kControlTextLeftOfBox = 1u << 8,
    kControlAutoScrollHorizontal = 1u << 9,
    kControlAutoScrollVertical = 1u << 10,
    kControlWordWrap = 1u << 11,
    kControlTakesEnter = 1u << 12,
    kControlDefaultButton = 1u << 13,
    // Anchors, followed when a resizable dialog changes size.
    kControlStretchWidth = 1u << 14,   // the right edge keeps its distance to the dialog's right edge
    kControlStretchHeight = 1u << 15,  // the bottom edge keeps its distance to the dialog's bottom
    kControlFollowRight = 1u << 16,    // moves with the dialog's right edge, keeping its width
    kControlFollowBottom = 1u << 17,   // moves with the dialog's bottom, keeping its height
};

// Style bits of a dialog; combine with `|`.
enum DialogStyle : std::uint32_t {
    kDialogDefault = 0,
    kDialogChild = 1u << 0,        // lies inside its parent, without caption or frame
    kDialogVisible = 1u << 1,      // shown as soon as it is created
    kDialogSystemMenu = 1u << 2,   // title bar with the window menu and close box
    kDialogFixedFrame = 1u << 3,   // modal frame, not resizable
    // A sizing frame and a maximise box; the template's size is the least
    // size, and the window opens at the size it last had.
    kDialogResizable = 1u << 4,
};

// A control without a number of its own (labels, frames).
inline constexpr int kNoControlId = -1;

struct ControlTemplate {
    int id = kNoControlId;
    ControlKind kind = ControlKind::StaticText;
    std::string_view text;
    DialogRect rect;
    std::uint32_t styles = kControlDefault;
    // What a screen reader says for the control; empty takes the control's
    // own text. Edits and check boxes without a text name the label beside them.
    std::string_view accessibleName;
};

struct DialogTemplate {
    int id = 0;
    DialogRect rect;
    std::string_view fontName;
    int fontPointSize = 8;
    std::string_view caption;
    std::uint32_t styles = kDialogDefault;
    std::span<const ControlTemplate> controls;
    // A resizable dialog's size when it first opens, in dialog units; 0
    // opens it at the template's size, which is always the least.
    int openingWidth = 0;
    int openingHeight = 0;
};
