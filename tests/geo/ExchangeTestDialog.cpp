/*
 * Registers a template with two bordered edits during static initialisation and gives the test
 * dialog that template's id. The exchange itself is left to the function a test stores in the
 * dialog.
 */
#include "tests/geo/ExchangeTestDialog.h"

#include "framework/DialogTemplateRegistry.h"

namespace {

constexpr int IDD_EXCHANGE_TEST = 950;

constexpr ControlTemplate kControls[] = {
    {IDC_FIRST_EDIT, ControlKind::Edit, "", {10, 10, 80, 14}, kControlBorder | kControlTabStop},
    {IDC_SECOND_EDIT, ControlKind::Edit, "", {10, 30, 80, 14}, kControlBorder | kControlTabStop},
};

constexpr DialogTemplate kTemplate{IDD_EXCHANGE_TEST, {0, 0, 100, 50}, "MS Shell Dlg", 8, "Exchange",
                                   kDialogSystemMenu, kControls};

const DialogTemplateRegistration kRegistration(kTemplate);

}  // namespace

CExchangeTestDlg::CExchangeTestDlg() : CDialog(IDD_EXCHANGE_TEST) {}

void CExchangeTestDlg::DoDataExchange(CDataExchange* pDX) {
    // Calling an empty std::function would throw, so without one the exchange moves no data.
    if (m_exchange) m_exchange(pDX);
}
