#include "framework/detail/PlainEdit.h"

#include <QColor>
#include <QContextMenuEvent>

#include "framework/detail/ContextMenu.h"
#include "framework/detail/FocusNotifications.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPen>
#include <QTextBlock>
#include <QTextLayout>
#include <utility>

#include "framework/detail/CommandKey.h"

namespace {

bool IsEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool IsTab(const QKeyEvent* event) {
    return (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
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
    // The toolkit scrolls by whole lines and counts a line as one the box can
    // show only with the document's margins above and below it. With the
    // default margin a one-line box (a 13-pixel line in a 21-pixel view)
    // holds no line at all, so it may scroll past its last line and show
    // nothing; the classic edit's narrow margin lets a line fit.
    document()->setDocumentMargin(kTextMargin);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!extraSelections().isEmpty()) setExtraSelections({});
        ChooseWrapMode(toPlainText());
        if (!m_settingText && onUserChange) onUserChange();
    });
}

QColor PlainEdit::MarkColour() {
    return {255, 214, 102};
}

QStringList PlainEdit::VisibleLines() const {
    const qreal height = viewport()->height();
    QStringList lines;
    qreal top = contentOffset().y();
    for (QTextBlock block = firstVisibleBlock(); block.isValid() && top < height; block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; layout != nullptr && i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const qreal lineTop = top + line.y();
            if (lineTop >= -0.5 && lineTop + line.height() <= height + 0.5)
                lines.append(block.text().mid(line.textStart(), line.textLength()));
        }
        top += blockBoundingRect(block).height();
    }
    return lines;
}

void PlainEdit::Highlight(const QList<QPair<int, int>>& ranges) {
    QList<QTextEdit::ExtraSelection> marks;
    for (const auto& [start, length] : ranges) {
        const int first = qBound(0, start, Length());
        const int last = qBound(first, start + length, Length());
        if (first == last) continue;
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(document());
        mark.cursor.setPosition(first);
        mark.cursor.setPosition(last, QTextCursor::KeepAnchor);
        mark.format.setBackground(MarkColour());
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
    // Tab only moves the focus, which the toolkit has tried before the key
    // arrives here; with no other tab stop on show the focus stays.
    if (IsTab(event)) {
        event->accept();
        return;
    }
    if (CommandKey::CarriesText(*event)) {
        const auto command = CommandKey::WithoutText(*event);
        QPlainTextEdit::keyPressEvent(command.get());
        event->setAccepted(command->isAccepted());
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
    m_selectAllOnRelease = event->reason() == Qt::MouseFocusReason;
    QPlainTextEdit::focusInEvent(event);
    FocusNotifications::Report(event, onFocusIn);
}

void PlainEdit::focusOutEvent(QFocusEvent* event) {
    m_selectAllOnRelease = false;
    QPlainTextEdit::focusOutEvent(event);
    FocusNotifications::Report(event, onFocusOut);
}

// The click that brings the focus in selects the whole text, as an address
// bar does, unless it dragged a selection of its own; later clicks place
// the caret.
void PlainEdit::mouseReleaseEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseReleaseEvent(event);
    if (std::exchange(m_selectAllOnRelease, false) && !textCursor().hasSelection()) selectAll();
}

void PlainEdit::paintEvent(QPaintEvent* event) {
    QPlainTextEdit::paintEvent(event);
    DrawMarkFrames();
}

// Where the character at `position` is drawn in the box.
QRect PlainEdit::CharacterBox(int position) const {
    QTextCursor at(document());
    at.setPosition(position);
    const QRect left = cursorRect(at);
    at.setPosition(position + 1);
    const QRect right = cursorRect(at);
    return {left.left(), left.top(), qMax(2, right.left() - left.left()), left.height()};
}

// A mark's background lies under the selection, and the box is mostly all
// selected; a frame round each mark, drawn over the text, shows either way.
void PlainEdit::DrawMarkFrames() {
    const QList<QTextEdit::ExtraSelection> marks = extraSelections();
    if (marks.isEmpty()) return;
    QPainter painter(viewport());
    painter.setPen(QPen(MarkColour(), 2));
    painter.setBrush(Qt::NoBrush);
    for (const QTextEdit::ExtraSelection& mark : marks) {
        QRect run;
        for (int position = mark.cursor.selectionStart(); position < mark.cursor.selectionEnd(); ++position) {
            const QRect character = CharacterBox(position);
            if (!run.isNull() && run.top() != character.top()) {
                painter.drawRect(QRectF(run).adjusted(1, 1, -1, -1));
                run = {};
            }
            run = run.isNull() ? character : run.united(character);
        }
        if (!run.isNull()) painter.drawRect(QRectF(run).adjusted(1, 1, -1, -1));
    }
}

void PlainEdit::contextMenuEvent(QContextMenuEvent* event) {
    ContextMenu::Popup(createStandardContextMenu(event->pos()), event->globalPos());
}
