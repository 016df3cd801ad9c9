/*
 * A label that keeps its full text apart from the shortened one it draws. Setting the text or
 * resizing cuts the drawn text anew from the kept one, so a wider frame brings words back. Screen
 * readers are answered from the kept text, through an interface that the constructor registers.
 */
#include "framework/detail/StatusLineWidget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QResizeEvent>
#include <algorithm>

namespace {

QString OneLine(QString text) {
    return text.replace(u'\n', u' ').replace(u'\r', u' ');
}

// The whole text, not the part the frame has room for; the template's name
// for the control ("Status") is its description.
class StatusLineAccessible : public QAccessibleWidget {
public:
    explicit StatusLineAccessible(StatusLineWidget* line) : QAccessibleWidget(line, QAccessible::StatusBar) {}

    QString text(QAccessible::Text kind) const override {
        const auto* line = static_cast<const StatusLineWidget*>(object());
        if (kind == QAccessible::Name || kind == QAccessible::Value) return OneLine(line->StatusText());
        if (kind == QAccessible::Description) return line->accessibleName();
        return QAccessibleWidget::text(kind);
    }
};

// The answer is nullptr for other objects, so Qt goes on to its other factories for them.
QAccessibleInterface* StatusLineFactory(const QString&, QObject* object) {
    auto* line = dynamic_cast<StatusLineWidget*>(object);
    return line != nullptr ? new StatusLineAccessible(line) : nullptr;
}

}  // namespace

StatusLineWidget::StatusLineWidget(QWidget* parent) : QLabel(parent) {
    InstallAccessible();
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFocusPolicy(Qt::NoFocus);
}

void StatusLineWidget::InstallAccessible() {
    // The initialiser of a static runs once, so later calls don't register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(StatusLineFactory);
        return true;
    }();
    (void)installed;
}

void StatusLineWidget::SetStatusText(const QString& text) {
    // An unchanged text is neither cut again nor announced again.
    if (text == m_text) return;
    m_text = text;
    Elide();
    // Sent after m_text is set, since a reader may ask for the name at once.
    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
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
    const QString line = OneLine(m_text);
    setText(fontMetrics().elidedText(line, Qt::ElideRight, std::max(contentsRect().width() - 4, 0)));
    setToolTip(QString());
}
