// The program as it starts from a shell, ended as soon as its window is on
// screen: what the start-up benchmark times from process start to exit.
#include "app/CZebDecodeApp.h"
#include "framework/testing/CDialogDriver.h"
#include "shell/CMainDlg.h"

namespace {

class CStartUpProbeApp : public CZebDecodeApp {
protected:
    void RunMainWindow(CMainDlg& mainWindow) override {
        CDialogDriver driver(mainWindow);
        driver.RunModal([] {});
    }
};

CStartUpProbeApp theApp;

}  // namespace
