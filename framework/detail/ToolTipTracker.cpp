#include "framework/detail/ToolTipTracker.h"

#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>

namespace {

// How often a shown tooltip is checked for having timed out or gone stale:
// no signal tells when either happens.
constexpr int kWatchMilliseconds = 100;

bool EndsToolTip(QEvent::Type type) {
    switch (type) {
        case QEvent::Leave:
        case QEvent::Hide:
        case QEvent::MouseButtonPress:
        case QEvent::EnabledChange:
            return true;
        default:
            return false;
    }
}

}  // namespace

// The tooltip takes a text that might be rich text for rich text. Such a text
// is escaped, in a paragraph that keeps its blanks and line breaks, so every
// tooltip shows its text exactly as given.
QString ToolTipTracker::AsShown(const QString& text) {
    if (!Qt::mightBeRichText(text)) return text;
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

ToolTipTracker::ToolTipTracker(QObject* parent, TextOf textOf, Notify notify)
    : QObject(parent), m_textOf(std::move(textOf)), m_notify(std::move(notify)) {
    m_watch.setInterval(kWatchMilliseconds);
    connect(&m_watch, &QTimer::timeout, this, [this] { CheckStillShown(); });
}

void ToolTipTracker::Watch(QWidget* control, int id) {
    m_ids[control] = id;
    control->installEventFilter(this);
    connect(control, &QObject::destroyed, this, [this](QObject* gone) { m_ids.erase(gone); });
}

QString ToolTipTracker::CurrentText(int id) const {
    return AsShown(QString::fromStdString(m_textOf(id)));
}

bool ToolTipTracker::eventFilter(QObject* watched, QEvent* event) {
    const auto found = m_ids.find(watched);
    if (found == m_ids.end()) return false;
    auto* control = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::ToolTip) {
        const QString text = CurrentText(found->second);
        if (text.isEmpty()) return false;  // the parent may have one
        Show(control, found->second, text, static_cast<QHelpEvent*>(event)->globalPos());
        return true;
    }
    if (control == m_shown && EndsToolTip(event->type())) End();
    return false;
}

void ToolTipTracker::Show(QWidget* control, int id, const QString& text, const QPoint& globalPosition) {
    if (m_showing && m_shown != control) End();
    QToolTip::showText(globalPosition, text, control);
    if (m_showing) return;
    m_showing = true;
    m_shown = control;
    m_shownId = id;
    m_watch.start();
    m_notify(m_shownId, true);
}

void ToolTipTracker::End() {
    m_watch.stop();
    if (!m_showing) return;
    m_showing = false;
    m_shown = nullptr;
    m_notify(m_shownId, false);
}

// A tooltip whose control now has another text (a new message was decoded
// under the pointer) is taken down rather than left showing old values.
void ToolTipTracker::CheckStillShown() {
    if (!m_shown || !QToolTip::isVisible()) {
        End();
    } else if (QToolTip::text() != CurrentText(m_shownId)) {
        QToolTip::hideText();
        End();
    }
}
