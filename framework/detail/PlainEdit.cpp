#include "framework/detail/PlainEdit.h"

#include <QKeyEvent>
#include <QMimeData>

namespace {

bool IsEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// The first `count` units of `text`, never ending inside a surrogate pair.
QString CutAt(const QString& text, int count) {
    if (count >= text.size()) return text;
    if (count > 0 && text.at(count - 1).isHighSurrogate()) --count;
    return text.left(count);
}

}  // namespace

PlainEdit::PlainEdit(QWidget* parent, EnterKey enterKey) : QPlainTextEdit(parent), m_enterKey(enterKey) {
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_settingText && onUserChange) onUserChange();
    });
}

int PlainEdit::Length() const {
    return document()->characterCount() - 1;
}

void PlainEdit::SetTextQuietly(const QString& text) {
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised = CutAt(normalised, kMaxLength);
    if (normalised == toPlainText()) return;
    m_settingText = true;
    setPlainText(normalised);
    m_settingText = false;
}

int PlainEdit::RoomLeft() const {
    const QTextCursor cursor = textCursor();
    return kMaxLength - (Length() - (cursor.selectionEnd() - cursor.selectionStart()));
}

void PlainEdit::keyPressEvent(QKeyEvent* event) {
    if (IsEnter(event) && m_enterKey == EnterKey::PassToDialog && !(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    const bool inserts = IsEnter(event) || (!event->text().isEmpty() && event->text().at(0).isPrint() &&
                                            !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)));
    if (inserts && !isReadOnly() && RoomLeft() < qMax<qsizetype>(1, event->text().size())) {
        event->accept();  // full: the key is swallowed, as the classic edit does
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void PlainEdit::insertFromMimeData(const QMimeData* source) {
    if (isReadOnly() || source == nullptr || !source->hasText()) return;
    QString text = source->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const int room = RoomLeft();
    if (room <= 0) return;
    QTextCursor cursor = textCursor();
    cursor.insertText(CutAt(text, room));
    setTextCursor(cursor);
    ensureCursorVisible();
}

void PlainEdit::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    if (onFocusIn) onFocusIn();
}

void PlainEdit::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    if (onFocusOut) onFocusOut();
}
