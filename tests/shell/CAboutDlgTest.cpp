/*
 * Opens the About box through CDialogDriver, whose RunModal performs the given actions while the
 * box is open and returns the result it closed with. The tests check its texts and focus, the keys
 * that close it, and the loading of the application icon.
 */
#include <gtest/gtest.h>

#include "framework/ApplicationIcon.h"
#include "framework/testing/CDialogDriver.h"
#include "framework/StandardIds.h"
#include "res/IconResources.h"
#include "res/ResourceIds.h"
#include "res/ShellIds.h"
#include "shell/CAboutDlg.h"

namespace {

class CAboutDlgTest : public ::testing::Test {
protected:
    void SetUp() override { CDialogDriver::EnsureHeadlessApplication(); }
};

TEST_F(CAboutDlgTest, ShowsTheVersionTextUnderItsCaption) {
    ASSERT_TRUE(SetApplicationIcon(LoadIconResource(IDR_MAINFRAME)));
    CAboutDlg about;
    CDialogDriver driver(about);
    driver.RunModal([&] {
        EXPECT_EQ(about.GetWindowText(), "About Zeb4Decode");
        EXPECT_EQ(driver.Text(IDC_VERSION_TEXT), "ZebDecode v3.1.0");
        EXPECT_EQ(driver.FocusedControl(), IDOK);
        EXPECT_TRUE(driver.SaveScreenshot("about_box.png"));
    });
}

TEST_F(CAboutDlgTest, EnterAndEscapeClose) {
    const struct {
        CDialogDriver::Key key;
        int result;
    } cases[] = {{CDialogDriver::Key::Enter, IDOK}, {CDialogDriver::Key::Escape, IDCANCEL}};
    for (const auto& c : cases) {
        // Each key ends the dialog, so each case gets a box and a driver of its own.
        CAboutDlg about;
        CDialogDriver driver(about);
        EXPECT_EQ(driver.RunModal([&] { driver.PressKey(c.key); }), c.result);
    }
}

TEST_F(CAboutDlgTest, TheApplicationIconIsAPictureThatReads) {
    EXPECT_FALSE(LoadIconResource(IDR_MAINFRAME).empty());
    // An identifier that names no icon gives empty data, and SetApplicationIcon answers false to
    // empty or unreadable data, as the next lines check.
    EXPECT_TRUE(LoadIconResource(IDD_MAIN).empty());
    EXPECT_FALSE(SetApplicationIcon("not a picture"));
    EXPECT_FALSE(SetApplicationIcon(""));
    EXPECT_TRUE(SetApplicationIcon(LoadIconResource(IDR_MAINFRAME)));
    EXPECT_TRUE(HasApplicationIcon());
}

}  // namespace
