/*
 * Forwards tab operations to the widget behind a shared handle, with fallback values when there is
 * none.
 */
#include "framework/CTabCtrl.h"

#include "framework/detail/TabControlWidget.h"

TabControlWidget* CTabCtrl::Widget() const {
    // Checks the handle first, then the pointer it holds, which is null once the window is gone.
    // Callers should fetch it for each operation instead of storing the result.
    return m_handle ? *m_handle : nullptr;
}

int CTabCtrl::InsertItem(int index, const std::string& text) {
    TabControlWidget* widget = Widget();
    return widget ? widget->InsertItem(index, QString::fromStdString(text)) : -1;
}

int CTabCtrl::GetItemCount() const {
    TabControlWidget* widget = Widget();
    return widget ? widget->Count() : 0;
}

int CTabCtrl::GetCurSel() const {
    TabControlWidget* widget = Widget();
    return widget ? widget->CurrentIndex() : -1;
}

int CTabCtrl::SetCurSel(int index) {
    TabControlWidget* widget = Widget();
    // A result of -1 can mean either that no tab was selected before or that there is no widget.
    return widget ? widget->SetCurrentIndex(index) : -1;
}

void CTabCtrl::SetItemSize(int width, int height) {
    if (TabControlWidget* widget = Widget()) widget->SetItemSize(width, height);
}

bool CTabCtrl::IsAttached() const {
    return Widget() != nullptr;
}

void CTabCtrl::Attach(std::shared_ptr<TabControlWidget*> handle) {
    m_handle = std::move(handle);
}
