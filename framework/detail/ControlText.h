#pragma once

#include <QString>
#include <utility>

class QWidget;

// Reading and writing a control's text and state, whatever widget draws it.
class ControlText {
public:
    // What a static text shows for a classic label text: "&&" is an
    // ampersand, a single "&" only marks the next letter as mnemonic.
    static QString DisplayedLabelText(const QString& text);

    // The text as the program set it (a label's text with its "&" marks).
    static QString Text(const QWidget* control);
    // Returns false when the control already held `text` and was left alone.
    static bool SetText(QWidget* control, const QString& text);

    static void SelectAll(QWidget* control);
    // The selected range [start, end) of an edit; {0, 0} for other controls.
    static std::pair<int, int> Selection(const QWidget* control);

    static bool IsChecked(const QWidget* control);
    static void SetChecked(QWidget* control, bool checked);
};
