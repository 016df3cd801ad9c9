/*
 * Moves values between a dialog's controls and its fields, in the direction m_bSaveAndValidate
 * gives: true reads the control into the field, false writes the field to the control. The two
 * integer overloads share ExchangeInteger and differ only in reader and prompt. The DDX_Control
 * overloads ignore the direction and instead connect a control object to its widget through the
 * widget's shared handle.
 */
#include "framework/DataExchangeRoutines.h"

#include "framework/CDataExchange.h"
#include "framework/CDialog.h"
#include "framework/CListCtrl.h"
#include "framework/CProgressCtrl.h"
#include "framework/CTabCtrl.h"
#include "framework/IntegerText.h"
#include "framework/MessageBox.h"
#include "framework/detail/CDialogAccess.h"
#include "framework/detail/DialogImpl.h"
#include "framework/detail/ListViewWidget.h"
#include "framework/detail/ProgressBarWidget.h"
#include "framework/detail/TabControlWidget.h"

namespace {

// `read` turns the control's text into an optional number, and its empty result is the only sign
// of failure. `value` is assigned last, so a failed read leaves it unchanged.
template <class Integer, class Reader>
void ExchangeInteger(CDataExchange* pDX, int id, Integer& value, Reader read, const char* prompt) {
    pDX->PrepareEditCtrl(id);
    if (!pDX->m_bSaveAndValidate) {
        pDX->m_pDlgWnd->SetControlText(id, std::to_string(value));
        return;
    }
    // Text after the digits is ignored by the readers: "12ab" is stored as 12, and the next load
    // shows "12".
    const auto number = read(pDX->m_pDlgWnd->GetControlText(id));
    if (!number) {
        AfxMessageBox(prompt);
        // Fail must not return: `number` is empty here, and the line after this block dereferences
        // it.
        pDX->Fail();
    }
    value = *number;
}

}  // namespace

void DDX_Text(CDataExchange* pDX, int id, std::string& value) {
    pDX->PrepareEditCtrl(id);
    if (pDX->m_bSaveAndValidate) value = pDX->m_pDlgWnd->GetControlText(id);
    else pDX->m_pDlgWnd->SetControlText(id, value);
}

void DDX_Text(CDataExchange* pDX, int id, std::int32_t& value) {
    ExchangeInteger(pDX, id, value, IntegerText::ReadSigned, "Please enter an integer.");
}

void DDX_Text(CDataExchange* pDX, int id, std::uint32_t& value) {
    ExchangeInteger(pDX, id, value, IntegerText::ReadUnsigned, "Please enter a positive integer.");
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
    pDX->PrepareCtrl(id);
    if (pDX->m_bSaveAndValidate) value = pDX->m_pDlgWnd->IsDlgButtonChecked(id);
    else pDX->m_pDlgWnd->CheckDlgButton(id, value);
}

void DDX_Control(CDataExchange* pDX, int id, CTabCtrl& control) {
    pDX->PrepareCtrl(id);
    // An exchange runs many times over a dialog's life, but only the first one needs to attach.
    // Once the window is destroyed IsAttached turns false, so an exchange with a new window
    // attaches again.
    if (control.IsAttached()) return;
    CDialogImpl* impl = CDialogAccess::ImplOf(*pDX->m_pDlgWnd);
    // The cast gives nullptr when the control is of another kind or there is none; `control` then
    // stays unattached and no error is raised.
    if (auto* tabs = dynamic_cast<TabControlWidget*>(impl->Control(id))) control.Attach(tabs->Handle());
}

void DDX_Control(CDataExchange* pDX, int id, CListCtrl& control) {
    pDX->PrepareCtrl(id);
    if (control.IsAttached()) return;
    CDialogImpl* impl = CDialogAccess::ImplOf(*pDX->m_pDlgWnd);
    // Handle() shares ownership of the pointer's holder, not of the widget, so `control` does not
    // keep the list alive.
    if (auto* list = dynamic_cast<ListViewWidget*>(impl->Control(id))) control.Attach(list->Handle());
}

void DDX_Control(CDataExchange* pDX, int id, CProgressCtrl& control) {
    pDX->PrepareCtrl(id);
    if (control.IsAttached()) return;
    CDialogImpl* impl = CDialogAccess::ImplOf(*pDX->m_pDlgWnd);
    if (auto* bar = dynamic_cast<ProgressBarWidget*>(impl->Control(id))) control.Attach(bar->Handle());
}
