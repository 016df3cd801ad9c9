#pragma once

#include <QLineEdit>
#include <functional>

// A single-line edit that reports focus changes to its dialog.
class LineEdit : public QLineEdit {
public:
    explicit LineEdit(QWidget* parent);

    std::function<void()> onFocusIn;
    std::function<void()> onFocusOut;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Set while the click that brought the focus in is under way.
    bool m_selectAllOnRelease = false;
};
