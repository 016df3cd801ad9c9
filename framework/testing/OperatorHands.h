#pragma once

#include <string>
#include <vector>

class CDialog;

// What an operator does to a live dialog beyond CDialogDriver's inputs:
// typing into whatever has the focus, keys held with Alt or Ctrl, and
// drops of links. Also tells where the keyboard focus is. For window tests.
class OperatorHands {
public:
    explicit OperatorHands(CDialog& dialog);

    // Types `text` as key presses into the control that has the focus.
    void TypeIntoFocus(const std::string& text);
    // Presses `letter` with Alt held, or with Ctrl held, at the focus.
    void PressAltLetter(char letter);
    void PressCtrlLetter(char letter);
    // Drops links (any URL, not only local files) where control `id` is
    // drawn, as a browser's drag gives them.
    void DropUrls(int id, const std::vector<std::string>& urls);

    // Whether the keyboard focus is on a control of the dialog's window or
    // of a box it opened; false when no widget has it.
    bool FocusIsInWindow() const;
    // The class name of the widget with the focus, for a failure's report.
    std::string FocusDescription() const;

private:
    CDialog& m_dialog;
};
