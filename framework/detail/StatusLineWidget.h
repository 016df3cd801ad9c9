#pragma once

#include <QLabel>

// A status line: one line of text in a sunken frame, shown exactly as
// given (no "&" marks, no markup), cut short at the frame's end. A screen
// reader finds it as a status bar whose name is the whole text, and is told
// each time the text changes, so progress is announced.
class StatusLineWidget : public QLabel {
public:
    explicit StatusLineWidget(QWidget* parent);

    void SetStatusText(const QString& text);
    QString StatusText() const;

    // Makes the framework's status lines use their own accessible
    // interface; safe to call again.
    static void InstallAccessible();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Elide();

    QString m_text;
};
