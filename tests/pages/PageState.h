#pragma once

#include <map>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "framework/DialogTemplate.h"

class CDialogDriver;

// What a user sees of one control.
struct ControlState {
    std::string text;
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    bool operator==(const ControlState&) const = default;
};

void PrintTo(const ControlState& state, std::ostream* os);

// Every numbered control of a page, by number.
using PageState = std::map<int, ControlState>;

// The page as its template draws it: edits empty, boxes clear, the
// template's enabled and visible states.
PageState TemplatePage(const DialogTemplate& dialogTemplate);

// The page as the driver sees it now.
PageState ReadPage(const CDialogDriver& driver, const DialogTemplate& dialogTemplate);

// Changes to an expected page.
void SetTexts(PageState& page, const std::vector<std::pair<int, const char*>>& texts);
void SetChecked(PageState& page, std::span<const int> checked);
void SetEnabled(PageState& page, std::span<const int> controls, bool enabled);
void SetVisible(PageState& page, std::span<const int> controls, bool visible);

enum class HiddenText { Compare, Ignore };

// One failure per control that differs, naming it.
void ExpectPage(const PageState& actual, const PageState& expected, HiddenText hidden = HiddenText::Compare);

// Every edit and check box has a name for a screen reader that holds the text
// printed for it: its own text, and for an edit or a box without telling text
// of its own, the text of a label or frame of the same page.
void ExpectNamedAfterTheirLabels(const CDialogDriver& driver, const DialogTemplate& dialogTemplate);
