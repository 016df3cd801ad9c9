/*
 * Passes each list operation on to the widget behind a shared handle. Attach stores the handle,
 * and the other methods look the widget up again on each call through Widget() instead of keeping
 * the raw pointer. A widget that goes away between two calls is therefore noticed by the next one,
 * which then does nothing or returns its fallback.
 */
#include "framework/CListCtrl.h"

#include "framework/detail/ListViewWidget.h"

// Two cases give nullptr: no handle was attached, or the handle is there but the pointer inside it
// has been cleared.
ListViewWidget* CListCtrl::Widget() const {
    return m_handle ? *m_handle : nullptr;
}

int CListCtrl::InsertColumn(int index, const std::string& heading, int widthInDialogUnits, bool rightAligned) {
    ListViewWidget* widget = Widget();
    return widget ? widget->InsertColumn(index, QString::fromStdString(heading), widthInDialogUnits, rightAligned) : -1;
}

void CListCtrl::SetItemCount(int count) {
    if (ListViewWidget* widget = Widget()) widget->SetRowCount(count);
}

void CListCtrl::MoveRows(const std::vector<int>& moves, int count) {
    if (ListViewWidget* widget = Widget()) widget->MoveRows(moves, count);
}

int CListCtrl::GetColumnWidth(int column) const {
    ListViewWidget* widget = Widget();
    return widget ? widget->ColumnWidth(column) : -1;
}

void CListCtrl::SetColumnWidth(int column, int pixels) {
    if (ListViewWidget* widget = Widget()) widget->SetColumnWidth(column, pixels);
}

int CListCtrl::GetItemCount() const {
    ListViewWidget* widget = Widget();
    // 0 rather than -1, so a loop over the rows of an unattached list simply does not run.
    return widget ? widget->RowCount() : 0;
}

int CListCtrl::GetCurSel() const {
    ListViewWidget* widget = Widget();
    return widget ? widget->CurrentRow() : -1;
}

void CListCtrl::SetCurSel(int row) {
    if (ListViewWidget* widget = Widget()) widget->SetCurrentRow(row);
}

std::vector<int> CListCtrl::GetSelectedRows() const {
    ListViewWidget* widget = Widget();
    return widget ? widget->SelectedRows() : std::vector<int>{};
}

void CListCtrl::SetSortIndicator(int column, bool ascending) {
    if (ListViewWidget* widget = Widget()) widget->SetSortIndicator(column, ascending);
}

void CListCtrl::RedrawItems(int firstRow, int lastRow) {
    if (ListViewWidget* widget = Widget()) widget->Redraw(firstRow, lastRow);
}

void CListCtrl::RedrawAll() {
    // The last row is included: 5 rows redraw 0 to 4, and an empty list passes on the range 0 to
    // -1.
    if (ListViewWidget* widget = Widget()) widget->Redraw(0, widget->RowCount() - 1);
}

bool CListCtrl::IsAttached() const {
    return Widget() != nullptr;
}

void CListCtrl::Attach(std::shared_ptr<ListViewWidget*> handle) {
    m_handle = std::move(handle);
}
