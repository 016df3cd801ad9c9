#include "framework/detail/PlainEdit.h"

#include <QColor>
#include <QContextMenuEvent>

#include "framework/detail/ContextMenu.h"
#include "framework/detail/FocusNotifications.h"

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

// Longer runs without a blank are broken anywhere in any case.
constexpr qsizetype kLongestWord = 256;

bool HasLongRun(const QString& text) {
    qsizetype run = 0;
    for (const QChar character : text) {
        run = character.isSpace() ? 0 : run + 1;
        if (run > kLongestWord) return true;
    }
    return false;
}

}  // namespace

// Qt's word wrapping searches the whole rest of a run for a word boundary on
// every line, so a long run without blanks lays out in quadratic time: a full
// edit of such text would take a fifth of a second per keystroke. Such text
// wraps anywhere instead, which lays out in linear time and looks the same
// for the long run itself.
void PlainEdit::ChooseWrapMode(const QString& text) {
    const QTextOption::WrapMode mode =
        HasLongRun(text) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != mode) setWordWrapMode(mode);
}

PlainEdit::PlainEdit(QWidget* parent, EnterKey enterKey) : QPlainTextEdit(parent), m_enterKey(enterKey) {
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!extraSelections().isEmpty()) setExtraSelections({});
        ChooseWrapMode(toPlainText());
        if (!m_settingText && onUserChange) onUserChange();
    });
}

void PlainEdit::Highlight(const QList<QPair<int, int>>& ranges) {
    static const QColor kMarkColour(255, 214, 102);
    QList<QTextEdit::ExtraSelection> marks;
    for (const auto& [start, length] : ranges) {
        const int first = qBound(0, start, Length());
        const int last = qBound(first, start + length, Length());
        if (first == last) continue;
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(document());
        mark.cursor.setPosition(first);
        mark.cursor.setPosition(last, QTextCursor::KeepAnchor);
        mark.format.setBackground(kMarkColour);
        mark.format.setForeground(QColor(Qt::black));
        marks.append(mark);
    }
    setExtraSelections(marks);
}

QList<QPair<int, int>> PlainEdit::HighlightedRanges() const {
    QList<QPair<int, int>> ranges;
    for (const QTextEdit::ExtraSelection& mark : extraSelections())
        ranges.append({mark.cursor.selectionStart(), mark.cursor.selectionEnd() - mark.cursor.selectionStart()});
    return ranges;
}

void PlainEdit::PasteText(const QString& text) {
    QMimeData data;
    data.setText(text);
    insertFromMimeData(&data);
}

int PlainEdit::Length() const {
    return document()->characterCount() - 1;
}

void PlainEdit::SetTextQuietly(const QString& text) {
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised = CutAt(normalised, kMaxLength);
    if (normalised == toPlainText()) return;
    ChooseWrapMode(normalised);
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
    const QString inserted = CutAt(text, room);
    if (HasLongRun(inserted)) ChooseWrapMode(inserted);
    QTextCursor cursor = textCursor();
    cursor.insertText(inserted);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void PlainEdit::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    FocusNotifications::Report(event, onFocusIn);
}

void PlainEdit::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    FocusNotifications::Report(event, onFocusOut);
}

void PlainEdit::contextMenuEvent(QContextMenuEvent* event) {
    ContextMenu::Popup(createStandardContextMenu(event->pos()), event->globalPos());
}
