/*
 * Remembers which control an exchange is working on, so that Fail can send the focus there before
 * it throws; a routine must therefore call its Prepare function before anything that can fail.
 */
#include "framework/CDataExchange.h"

#include "framework/CDialog.h"
#include "framework/detail/CDialogAccess.h"
#include "framework/detail/DialogImpl.h"
#include "framework/DialogTemplate.h"

CDataExchange::CDataExchange(CDialog* dialog, bool saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate),
      m_pDlgWnd(dialog),
      m_idLastControl(kNoControlId),
      m_bEditLastControl(false) {}

void CDataExchange::PrepareCtrl(int id) {
    m_idLastControl = id;
    m_bEditLastControl = false;
}

void CDataExchange::PrepareEditCtrl(int id) {
    m_idLastControl = id;
    m_bEditLastControl = true;
}

void CDataExchange::Fail() {
    // Writing to the controls leaves the focus alone.
    if (m_bSaveAndValidate && m_idLastControl != kNoControlId)
        CDialogAccess::ImplOf(*m_pDlgWnd)->ReturnFocusTo(m_idLastControl, m_bEditLastControl);
    throw Failure{};
}
