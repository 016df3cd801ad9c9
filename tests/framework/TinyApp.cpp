// The smallest program on the framework: it opens a dialog, leaves it open
// and ends, so the run's start-up and teardown are seen from outside.
#include "framework/CWinApp.h"
#include "tests/framework/TestDialogs.h"

namespace {

class CTinyApp : public CWinApp {
public:
    bool InitInstance() override {
        if (!m_dialog.Create(IDD_TEST_DIALOG)) return false;
        m_dialog.ShowWindow(SW_SHOW);
        return false;
    }

private:
    // Outlives the run on purpose: its window must go with the application.
    CTestDlg m_dialog;
};

CTinyApp theApp;

}  // namespace
