#pragma once

#include <memory>
#include <string>
#include <vector>

class ListViewWidget;

// A handle on a dialog's list in report view, attached by DDX_Control. The
// list keeps no texts: it asks its dialog for each cell it shows
// (CDialog::OnGetListItemText), so any number of rows costs nothing to add.
// Before it is attached every operation does nothing and reports -1 or none.
class CListCtrl {
public:
    // Inserts a column before `index` (clamped to the end); returns its index.
    int InsertColumn(int index, const std::string& heading, int widthInDialogUnits, bool rightAligned = false);
    // Rows 0..count-1. The current row and the selection stay where they
    // are still rows.
    void SetItemCount(int count);
    // The rows were put in another order, some taken away and some added:
    // row r is now row moves[r] (-1: gone), of `count` rows. The current row
    // and the selection go with their rows, without a notification.
    void MoveRows(const std::vector<int>& moves, int count);
    int GetItemCount() const;
    // A column's width in pixels (-1 for no such column), as the user left it.
    int GetColumnWidth(int column) const;
    void SetColumnWidth(int column, int pixels);
    // The current row; -1 for none.
    int GetCurSel() const;
    // Selects only `row`, makes it current and scrolls it into view, without
    // a notification; -1 clears the selection.
    void SetCurSel(int row);
    // The selected rows, ascending.
    std::vector<int> GetSelectedRows() const;
    // Shows the sort arrow on `column`; -1 shows none.
    void SetSortIndicator(int column, bool ascending);
    // The texts of these rows changed: they are asked for again.
    void RedrawItems(int firstRow, int lastRow);
    void RedrawAll();

    bool IsAttached() const;
    // `handle` holds the control while it exists and nullptr after its
    // window is destroyed, so a stale handle is harmless.
    void Attach(std::shared_ptr<ListViewWidget*> handle);

private:
    ListViewWidget* Widget() const;

    std::shared_ptr<ListViewWidget*> m_handle;
};
