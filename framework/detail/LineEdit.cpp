#include "framework/detail/LineEdit.h"

#include <QContextMenuEvent>
#include <utility>

#include "framework/detail/CommandKey.h"

#include "framework/detail/ContextMenu.h"
#include "framework/detail/FocusNotifications.h"

LineEdit::LineEdit(QWidget* parent) : QLineEdit(parent) {}

void LineEdit::focusInEvent(QFocusEvent* event) {
    m_selectAllOnRelease = event->reason() == Qt::MouseFocusReason;
    QLineEdit::focusInEvent(event);
    FocusNotifications::Report(event, onFocusIn);
}

void LineEdit::focusOutEvent(QFocusEvent* event) {
    m_selectAllOnRelease = false;
    QLineEdit::focusOutEvent(event);
    FocusNotifications::Report(event, onFocusOut);
}

void LineEdit::keyPressEvent(QKeyEvent* event) {
    if (!CommandKey::CarriesText(*event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const auto command = CommandKey::WithoutText(*event);
    QLineEdit::keyPressEvent(command.get());
    event->setAccepted(command->isAccepted());
}

// The click that brings the focus in selects the whole text, as an address
// bar does, unless it dragged a selection of its own; later clicks place
// the caret.
void LineEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (std::exchange(m_selectAllOnRelease, false) && !hasSelectedText()) selectAll();
}

void LineEdit::contextMenuEvent(QContextMenuEvent* event) {
    ContextMenu::Popup(createStandardContextMenu(), event->globalPos());
}
