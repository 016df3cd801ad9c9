/*
 * Ties the invalid-message page to its dialog template and class name.
 */
#include "shell/CIllMsgDlg.h"

#include "res/ResourceIds.h"

CIllMsgDlg::CIllMsgDlg(CDialog* parent) : CDialog(IDD_INVALID_MESSAGE, parent) {}

const char* CIllMsgDlg::GetRuntimeClassName() const {
    return "CIllMsgDlg";
}
