#include "tests/pages/PageHost.h"

#include "framework/DialogTemplateRegistry.h"

namespace {

constexpr int IDD_PAGE_HOST = 960;

// An edit where the main window has its payload box, so the focus has
// somewhere to go when a page hides.
constexpr ControlTemplate kControls[] = {
    {IDC_HOST_EDIT, ControlKind::Edit, "", {63, 17, 86, 14}, kControlBorder | kControlTabStop},
};

constexpr DialogTemplate kTemplate{IDD_PAGE_HOST, {0, 0, 500, 300}, "MS Shell Dlg", 8, "Page host",
                                   kDialogSystemMenu | kDialogFixedFrame, kControls};

const DialogTemplateRegistration kRegistration(kTemplate);

}  // namespace

CPageHostDlg::CPageHostDlg() : CDialog(IDD_PAGE_HOST) {}
