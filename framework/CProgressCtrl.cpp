/*
 * Passes progress bar calls on to the widget behind a shared handle, which is looked up again on
 * each call so that a destroyed bar turns them into no-ops.
 */
#include "framework/CProgressCtrl.h"

#include "framework/detail/ProgressBarWidget.h"

ProgressBarWidget* CProgressCtrl::Widget() const {
    return m_handle ? *m_handle : nullptr;
}

void CProgressCtrl::SetRange32(int lower, int upper) {
    if (ProgressBarWidget* widget = Widget()) widget->setRange(lower, upper);
}

void CProgressCtrl::SetPos(int position) {
    // A position the bar already shows is not set again, so callers may report progress as often
    // as they like.
    if (ProgressBarWidget* widget = Widget(); widget && widget->value() != position) widget->setValue(position);
}

int CProgressCtrl::GetPos() const {
    ProgressBarWidget* widget = Widget();
    return widget ? widget->value() : 0;
}

int CProgressCtrl::GetRangeUpper() const {
    ProgressBarWidget* widget = Widget();
    return widget ? widget->maximum() : 0;
}

bool CProgressCtrl::IsAttached() const {
    return Widget() != nullptr;
}

void CProgressCtrl::Attach(std::shared_ptr<ProgressBarWidget*> handle) {
    m_handle = std::move(handle);
}
