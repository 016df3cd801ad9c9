#pragma once

#include <string>
#include <vector>

#include "framework/testing/CDialogDriver.h"
#include "res/ShellIds.h"
#include "shell/CAboutDlg.h"
#include "shell/CMainDlg.h"

// The main window with a hand on the About box it opens: the box is shown,
// its caption and version text noted and a picture of it saved, then the
// user's keys pressed in it.
class CMainDlgProbe : public CMainDlg {
public:
    std::vector<std::string> aboutTexts;
    std::string aboutScreenshot;
    // What the user presses in the About box; the last key must close it.
    std::vector<CDialogDriver::Key> aboutKeys = {CDialogDriver::Key::Escape};

protected:
    void RunAboutBox(CAboutDlg& about) override {
        CDialogDriver driver(about);
        driver.RunModal([&] {
            aboutTexts.push_back(about.GetWindowText() + ": " + driver.Text(IDC_VERSION_TEXT));
            if (!aboutScreenshot.empty()) driver.SaveScreenshot(aboutScreenshot);
            for (CDialogDriver::Key key : aboutKeys) driver.PressKey(key);
        });
    }
};

// The class names of the main window's visible pages.
inline std::vector<std::string> VisiblePages(const CMainDlg& window) {
    std::vector<std::string> visible;
    for (const CDialog* page : {static_cast<const CDialog*>(&window.m_zeb1Page),
                                static_cast<const CDialog*>(&window.m_zeb3Page),
                                static_cast<const CDialog*>(&window.m_bganPage),
                                static_cast<const CDialog*>(&window.m_invalidPage)})
        if (page->IsWindowVisible()) visible.push_back(page->GetRuntimeClassName());
    return visible;
}
