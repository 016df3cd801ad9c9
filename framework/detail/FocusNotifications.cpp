/*
 * Keeps two process-wide counts of live scope objects, so that scopes can nest; each query asks
 * whether its count is above zero.
 */
#include "framework/detail/FocusNotifications.h"

#include <QFocusEvent>

namespace {

int g_quiet = 0;
int g_changes = 0;

}  // namespace

FocusNotifications::Quiet::Quiet() : m_count(g_quiet) {}

FocusNotifications::ChangeUnderWay::ChangeUnderWay() : m_count(g_changes) {}

bool FocusNotifications::AreQuiet() {
    return g_quiet > 0;
}

bool FocusNotifications::IsChangeUnderWay() {
    return g_changes > 0;
}

void FocusNotifications::Report(const QFocusEvent* event, const std::function<void()>& notify) {
    if (!notify || event->reason() == Qt::PopupFocusReason || event->reason() == Qt::MenuBarFocusReason) return;
    // Held until notify returns, so IsChangeUnderWay() is true for whatever it runs.
    const ChangeUnderWay change;
    notify();
}
