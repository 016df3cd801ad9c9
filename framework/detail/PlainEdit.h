#pragma once

#include <QPlainTextEdit>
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
    // in a colour of their own so they never read as the selection. Any
    // change of the text removes the marks: they describe the text they
    // were made for.
    void Highlight(const QList<QPair<int, int>>& ranges);
    QList<QPair<int, int>> HighlightedRanges() const;
    // Inserts `text` over the selection exactly as a paste does.
    void PasteText(const QString& text);

    std::function<void()> onUserChange;
    std::function<void()> onFocusIn;
    std::function<void()> onFocusOut;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int RoomLeft() const;
    void ChooseWrapMode(const QString& text);

    EnterKey m_enterKey;
    bool m_settingText = false;
};
