#pragma once

#include <memory>
#include <string>

class TabControlWidget;

// A handle on a dialog's tab control, attached by DDX_Control. Before it is
// attached every operation does nothing and reports -1.
class CTabCtrl {
public:
    // Inserts a tab before `index` (clamped to the end); returns its index.
    int InsertItem(int index, const std::string& text);
    int GetItemCount() const;
    // The selected tab; -1 when none is selected.
    int GetCurSel() const;
    // Selects tab `index` without a selection-change notification; returns
    // the previous selection, or -1.
    int SetCurSel(int index);
    // Gives every tab a fixed size in pixels; a height of 0 keeps the height.
    void SetItemSize(int width, int height);

    bool IsAttached() const;
    // `handle` holds the control while it exists and nullptr after its
    // window is destroyed, so a stale handle is harmless.
    void Attach(std::shared_ptr<TabControlWidget*> handle);

private:
    TabControlWidget* Widget() const;

    std::shared_ptr<TabControlWidget*> m_handle;
};
