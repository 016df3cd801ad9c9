/*
 * Puts a whole list of controls into one state, one page call per id; an empty list changes
 * nothing.
 */
#include "pages/ControlList.h"

#include "framework/CDialog.h"

void EnableControls(CDialog& page, std::span<const int> controls, bool enable) {
    for (int id : controls) page.EnableControl(id, enable);
}

void ShowControls(CDialog& page, std::span<const int> controls, bool show) {
    for (int id : controls) page.ShowControl(id, show ? SW_SHOW : SW_HIDE);
}
