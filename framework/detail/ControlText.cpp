/*
 * Gives the dialog code one way to read and write a control's text, selection and check mark, by
 * testing the widget's class at run time and calling the method that fits. A label shows its text
 * without the "&" marks, so SetText keeps the raw text in a property of the widget and Text reads
 * that property, not the shown text. Text and SetText have to cover the same widget classes,
 * because SetText compares with Text before it writes.
 */
#include "framework/detail/ControlText.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextCursor>

#include "framework/detail/PlainEdit.h"
#include "framework/detail/StatusLineWidget.h"

namespace {

// Where a label keeps the text with its "&" marks.
constexpr const char* kRawTextProperty = "zebRawText";

}  // namespace

QString ControlText::DisplayedLabelText(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Stepping over the mark and copying the next character untested serves both cases:
        // "&Name" gives "Name" and "A&&B" gives "A&B". A lone mark at the very end has nothing
        // after it and is dropped.
        if (text.at(i) == u'&' && i + 1 < text.size()) ++i;
        else if (text.at(i) == u'&') continue;
        shown.append(text.at(i));
    }
    return shown;
}

QString ControlText::Text(const QWidget* control) {
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    if (auto* edit = dynamic_cast<const PlainEdit*>(control)) return edit->toPlainText();
    if (auto* status = dynamic_cast<const StatusLineWidget*>(control)) return status->StatusText();
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->property(kRawTextProperty).toString();
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(control)) return group->title();
    return {};
}

bool ControlText::SetText(QWidget* control, const QString& text) {
    // A null control or an unknown widget class reads as empty text here and fails every cast
    // below, so the result is false for it whatever `text` holds.
    if (Text(control) == text) return false;
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
        // As in the classic edit control, a written text shows from its start.
        edit->setCursorPosition(0);
    }
    else if (auto* plain = dynamic_cast<PlainEdit*>(control)) plain->SetTextQuietly(text);
    else if (auto* status = dynamic_cast<StatusLineWidget*>(control)) status->SetStatusText(text);
    else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setProperty(kRawTextProperty, text);
        label->setText(DisplayedLabelText(text));
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(control)) group->setTitle(text);
    else return false;
    return true;
}

void ControlText::SelectAll(QWidget* control) {
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->selectAll();  // leaves the caret at the end, in view
    } else if (auto* plain = dynamic_cast<PlainEdit*>(control)) {
        plain->selectAll();
        plain->ensureCursorVisible();
    }
}

std::pair<int, int> ControlText::Selection(const QWidget* control) {
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) {
        // Without a selection QLineEdit reports a start of -1, so the caret is returned as an
        // empty range instead: a caret at 3 gives {3, 3}.
        if (!edit->hasSelectedText()) return {edit->cursorPosition(), edit->cursorPosition()};
        return {edit->selectionStart(), edit->selectionEnd()};
    }
    if (auto* plain = dynamic_cast<const PlainEdit*>(control)) {
        const QTextCursor cursor = plain->textCursor();
        return {cursor.selectionStart(), cursor.selectionEnd()};
    }
    return {0, 0};
}

bool ControlText::IsChecked(const QWidget* control) {
    auto* button = qobject_cast<const QAbstractButton*>(control);
    return button != nullptr && button->isChecked();
}

void ControlText::SetChecked(QWidget* control, bool checked) {
    // setChecked does not emit clicked, the signal CDialogImpl::Wire listens to, so a check mark
    // set by the program sends no command.
    if (auto* button = qobject_cast<QAbstractButton*>(control); button && button->isCheckable())
        button->setChecked(checked);
}
