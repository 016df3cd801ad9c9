/*
 * Models a dialog page as a map from control number to text and checked, enabled and visible
 * state, so that tests can compare whole pages. TemplatePage builds the state a template
 * describes, the Set functions turn it into an expectation, ReadPage takes the real state through
 * the driver, and ExpectPage compares the two. A separate check holds the accessible names of
 * edits and check boxes against the labels of the template.
 */
#include "tests/pages/PageState.h"

#include <gmock/gmock.h>

#include "framework/testing/CDialogDriver.h"

void PrintTo(const ControlState& state, std::ostream* os) {
    *os << "{\"" << state.text << "\"" << (state.checked ? ", checked" : "")
        << (state.enabled ? ", enabled" : ", disabled") << (state.visible ? ", visible" : ", hidden") << "}";
}

PageState TemplatePage(const DialogTemplate& dialogTemplate) {
    PageState page;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        // Controls without a number of their own would all share one map entry. ReadPage skips
        // them too, which keeps both maps the same size.
        if (control.id == kNoControlId) continue;
        ControlState& state = page[control.id];
        // An edit starts empty here whatever text its template entry has; other controls show
        // theirs.
        state.text = control.kind == ControlKind::Edit ? std::string() : std::string(control.text);
        state.enabled = (control.styles & kControlDisabled) == 0;
        state.visible = (control.styles & kControlHidden) == 0;
    }
    return page;
}

PageState ReadPage(const CDialogDriver& driver, const DialogTemplate& dialogTemplate) {
    PageState page;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        if (control.id == kNoControlId) continue;
        page[control.id] = {driver.Text(control.id), driver.IsChecked(control.id), driver.IsEnabled(control.id),
                            driver.IsVisible(control.id)};
    }
    return page;
}

// Uses at() so that a number the page does not have fails instead of adding a new entry. The other
// Set functions do the same.
void SetTexts(PageState& page, const std::vector<std::pair<int, const char*>>& texts) {
    for (const auto& [id, text] : texts) page.at(id).text = text;
}

// Only sets check marks; boxes that are not listed keep their state.
void SetChecked(PageState& page, std::span<const int> checked) {
    for (int id : checked) page.at(id).checked = true;
}

void SetEnabled(PageState& page, std::span<const int> controls, bool enabled) {
    for (int id : controls) page.at(id).enabled = enabled;
}

void SetVisible(PageState& page, std::span<const int> controls, bool visible) {
    for (int id : controls) page.at(id).visible = visible;
}

void ExpectPage(const PageState& actual, const PageState& expected, HiddenText hidden) {
    // With equal sizes, finding each expected number below also proves that the page has no
    // further controls.
    ASSERT_EQ(actual.size(), expected.size());
    for (const auto& [id, want] : expected) {
        // A copy, because the text of a hidden control may be overwritten with the expected one to
        // leave it out of the comparison.
        ControlState got = actual.at(id);
        if (hidden == HiddenText::Ignore && !want.visible) got.text = want.text;
        EXPECT_EQ(got, want) << "control " << id;
    }
}

namespace {

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // The text has a character other than a space by now, so the search from the end succeeds. "
    // Lat " starts at 2, ends at 4 and gives three characters.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The text as drawn: "&&" shows as "&", padding is not read out.
std::string Shown(std::string_view text) {
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skips the marker and takes the next character as it is: "C&&C" gives "C&C" and "&Lat"
        // gives "Lat". A lone ampersand at the very end is kept.
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return Trimmed(shown);
}

bool NamesALabel(const std::string& name, const DialogTemplate& dialogTemplate) {
    for (const ControlTemplate& label : dialogTemplate.controls) {
        if (label.kind != ControlKind::StaticText && label.kind != ControlKind::GroupBox) continue;
        std::string text = Shown(label.text);
        if (text.size() > 1 && text.back() == 's') text.pop_back();  // "Triggers" frames "Trigger 1"
        // Labels of a single character are passed over, because they would be found in almost any
        // name.
        if (text.size() > 1 && name.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

void ExpectNamedAfterTheirLabels(const CDialogDriver& driver, const DialogTemplate& dialogTemplate) {
    for (const ControlTemplate& control : dialogTemplate.controls) {
        if (control.kind != ControlKind::Edit && control.kind != ControlKind::CheckBox) continue;
        const std::string name = driver.AccessibleName(control.id);
        const std::string own = Shown(control.text);
        EXPECT_FALSE(name.empty()) << "control " << control.id;
        EXPECT_EQ(name, Trimmed(name)) << "control " << control.id << " is named with padding";
        if (!own.empty()) {
            EXPECT_THAT(name, ::testing::HasSubstr(own)) << "control " << control.id;
        }
        // A caption of one character or none says too little by itself, so the name also has to
        // contain a label or group title.
        if (own.size() <= 1) {
            EXPECT_TRUE(NamesALabel(name, dialogTemplate)) << "control " << control.id << ": " << name;
        }
    }
}
