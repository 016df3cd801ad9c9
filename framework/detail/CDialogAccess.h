#pragma once

#include "framework/CDialog.h"

class CDialogImpl;
class QWidget;

// The framework's own way into a dialog's window, for its other parts and
// for the test driver.
class CDialogAccess {
public:
    static CDialogImpl* ImplOf(const CDialog& dialog);
    // The dialog's window; nullptr while it has none.
    static QWidget* WindowOf(const CDialog& dialog);
};
