#pragma once

#include <memory>

class ProgressBarWidget;

// A handle on a dialog's progress bar, attached by DDX_Control. Before it
// is attached every operation does nothing and reports 0.
class CProgressCtrl {
public:
    // The bar is full at `upper` and empty at `lower`.
    void SetRange32(int lower, int upper);
    void SetPos(int position);
    int GetPos() const;
    int GetRangeUpper() const;

    bool IsAttached() const;
    // `handle` holds the control while it exists and nullptr after its
    // window is destroyed, so a stale handle is harmless.
    void Attach(std::shared_ptr<ProgressBarWidget*> handle);

private:
    ProgressBarWidget* Widget() const;

    std::shared_ptr<ProgressBarWidget*> m_handle;
};
