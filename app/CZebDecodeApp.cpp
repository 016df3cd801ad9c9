#include "app/CZebDecodeApp.h"

#include "app/StartCommandLine.h"
#include "mail/MailLayer.h"
#include "framework/MessageBox.h"
#include "res/ShellIds.h"
#include "shell/CMainDlg.h"

// No name of its own: message boxes are captioned with the executable's name.
CZebDecodeApp::CZebDecodeApp() : CWinApp(nullptr) {
    SetDesktopFileName(ZEB_APP_ID);
}

// Returns false: the program ends when the window closes, without a message
// loop of its own.
bool CZebDecodeApp::InitInstance() {
    MailLayer::Register();
    const StartText start = ReadStartCommandLine(GetArguments());
    for (const std::string& message : start.messages) AfxMessageBox(message);

    CMainDlg mainWindow;
    m_pMainWnd = &mainWindow;
    mainWindow.m_payloadText = start.payloadText;
    mainWindow.m_listInputs = start.listInputs;
    RunMainWindow(mainWindow);
    m_pMainWnd = nullptr;
    return false;
}

void CZebDecodeApp::OnHelp() {
    if (m_pMainWnd != nullptr) m_pMainWnd->SendSysCommand(IDM_ABOUTBOX, 0);
}

void CZebDecodeApp::RunMainWindow(CMainDlg& mainWindow) {
    mainWindow.DoModal();
}
