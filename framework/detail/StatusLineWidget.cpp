/*
 * Keeps the full text in a member of its own and gives the label just the part that fits, so the
 * shortening is worked out afresh from the full text on a new text or a new size.
 */
#include "framework/detail/StatusLineWidget.h"

#include <QResizeEvent>
#include <algorithm>

StatusLineWidget::StatusLineWidget(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFocusPolicy(Qt::NoFocus);
}

void StatusLineWidget::SetStatusText(const QString& text) {
    m_text = text;
    Elide();
}

QString StatusLineWidget::StatusText() const {
    return m_text;
}

void StatusLineWidget::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Elide();
}

// A line break would push the text out of its one-line frame.
void StatusLineWidget::Elide() {
    QString line = m_text;
    line.replace(u'\n', u' ').replace(u'\r', u' ');
    // Four pixels are held back from the width; a frame narrower than that asks for a width of 0,
    // not a negative one.
    setText(fontMetrics().elidedText(line, Qt::ElideRight, std::max(contentsRect().width() - 4, 0)));
    setToolTip(QString());
    setAccessibleDescription(line);
}
