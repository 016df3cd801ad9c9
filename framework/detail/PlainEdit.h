#pragma once

#include <QColor>
#include <QPlainTextEdit>
#include <QStringList>
#include <functional>

// The multi-line edit. It holds at most kMaxLength UTF-16 units, as the
// classic edit control does, so a pasted megabyte can neither freeze the
// line layout nor slow every later keystroke. Only the user's own edits are
// reported as changes.
class PlainEdit : public QPlainTextEdit {
public:
    static constexpr int kMaxLength = 32767;

    enum class EnterKey { PassToDialog, InsertLineBreak };

    PlainEdit(QWidget* parent, EnterKey enterKey);

    int Length() const;
    // Replaces the text without a change notification; unchanged text is
    // left alone so the caret stays.
    void SetTextQuietly(const QString& text);

    // Marks [start, start + length) ranges of the text behind the characters,
    // in a colour of their own so they never read as the selection, and
    // frames them in it over the text, so they show over a selection too. Any
    // change of the text removes the marks: they describe the text they
    // were made for.
    void Highlight(const QList<QPair<int, int>>& ranges);
    QList<QPair<int, int>> HighlightedRanges() const;
    // Inserts `text` over the selection exactly as a paste does.
    void PasteText(const QString& text);
    // The colour the marks are drawn in.
    static QColor MarkColour();
    // The lines of text the box shows whole, as it is scrolled now: the
    // lines it draws, from its first visible block on.
    QStringList VisibleLines() const;

    std::function<void()> onUserChange;
    std::function<void()> onFocusIn;
    std::function<void()> onFocusOut;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int RoomLeft() const;
    void ChooseWrapMode(const QString& text);

    void DrawMarkFrames();
    QRect CharacterBox(int position) const;

    static constexpr int kTextMargin = 2;

    EnterKey m_enterKey;
    bool m_settingText = false;
    // Set while the click that brought the focus in is under way.
    bool m_selectAllOnRelease = false;
};
