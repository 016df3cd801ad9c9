#pragma once

#include <QLabel>

// A status line: one line of text in a sunken frame, shown exactly as
// given (no "&" marks, no markup), cut short at the frame's end.
class StatusLineWidget : public QLabel {
public:
    explicit StatusLineWidget(QWidget* parent);

    void SetStatusText(const QString& text);
    QString StatusText() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Elide();

    QString m_text;
};
