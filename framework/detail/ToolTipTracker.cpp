#include "framework/detail/ToolTipTracker.h"

#include <QHelpEvent>
#include <QToolTip>

namespace {

// How often a shown tooltip is checked for having timed out: no signal
// tells when it goes by itself.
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

ToolTipTracker::ToolTipTracker(QObject* parent, Notify notify) : QObject(parent), m_notify(std::move(notify)) {
    m_watch.setInterval(kWatchMilliseconds);
    connect(&m_watch, &QTimer::timeout, this, [this] { CheckStillShown(); });
}

void ToolTipTracker::SetToolTip(QWidget* control, int id, const QString& text) {
    if (control->toolTip() == text) return;
    if (control == m_shown) {
        QToolTip::hideText();
        End();
    }
    control->setToolTip(text);
    if (m_ids.emplace(control, id).second) {
        control->installEventFilter(this);
        connect(control, &QObject::destroyed, this, [this](QObject* gone) { m_ids.erase(gone); });
    }
}

bool ToolTipTracker::eventFilter(QObject* watched, QEvent* event) {
    auto* control = qobject_cast<QWidget*>(watched);
    if (control == nullptr) return false;
    if (event->type() == QEvent::ToolTip) {
        if (control->toolTip().isEmpty()) return false;  // the parent may have one
        Show(control, static_cast<QHelpEvent*>(event)->globalPos());
        return true;
    }
    if (control == m_shown && EndsToolTip(event->type())) End();
    return false;
}

void ToolTipTracker::Show(QWidget* control, const QPoint& globalPosition) {
    if (m_showing && m_shown != control) End();
    QToolTip::showText(globalPosition, control->toolTip(), control);
    if (m_showing) return;
    m_showing = true;
    m_shown = control;
    m_shownId = m_ids[control];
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

void ToolTipTracker::CheckStillShown() {
    if (!m_shown || !QToolTip::isVisible() || QToolTip::text() != m_shown->toolTip()) End();
}
