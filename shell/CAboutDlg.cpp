#include "shell/CAboutDlg.h"

#include <string>

#include "framework/DataExchangeRoutines.h"
#include "res/ResourceIds.h"
#include "res/ShellIds.h"
#include "res/StringTable.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

// The version text lives in the string table, shared with the window caption.
void CAboutDlg::DoDataExchange(CDataExchange* pDX) {
    std::string versionText(StringTable::Load(IDS_VERSION_TEXT));
    DDX_Text(pDX, IDC_VERSION_TEXT, versionText);
}

const char* CAboutDlg::GetRuntimeClassName() const {
    return "CAboutDlg";
}
