#pragma once

#include "framework/CWinApp.h"

class CMainDlg;

// The program: reads the command line, shows what it has to say about it,
// then runs the main window until the operator closes it.
class CZebDecodeApp : public CWinApp {
public:
    CZebDecodeApp();

    bool InitInstance() override;
    // F1: there is no help content, so the Help command opens the About box.
    void OnHelp() override;

protected:
    // Runs the main window modally; a window test drives it from here.
    virtual void RunMainWindow(CMainDlg& mainWindow);
};
