#include "framework/detail/LineEdit.h"

#include <QContextMenuEvent>

#include "framework/detail/ContextMenu.h"
#include "framework/detail/FocusNotifications.h"

LineEdit::LineEdit(QWidget* parent) : QLineEdit(parent) {}

void LineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    FocusNotifications::Report(event, onFocusIn);
}

void LineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    FocusNotifications::Report(event, onFocusOut);
}

void LineEdit::contextMenuEvent(QContextMenuEvent* event) {
    ContextMenu::Popup(createStandardContextMenu(), event->globalPos());
}
