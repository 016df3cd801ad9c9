#include <gmock/gmock.h>

#include "framework/testing/CDialogDriver.h"
#include "tests/framework/DialogFixture.h"
#include "tests/framework/TestDialogs.h"

namespace {

using ::testing::ElementsAre;
using Key = CDialogDriver::Key;

// A window with two pages over its tab control, one shown and one hidden,
// as the main window lays its result pages.
class PagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        CDialogDriver::EnsureHeadlessApplication();
        ASSERT_TRUE(window.Create(IDD_TEST_DIALOG));
        ASSERT_TRUE(hiddenPage.Create(&window));
        ASSERT_TRUE(shownPage.Create(&window));
        hiddenPage.ShowWindow(SW_HIDE);
        window.ShowWindow(SW_SHOW);
        driver.ProcessEvents();
    }

    CTestDlg window;
    CChildDlg hiddenPage{&window};
    CChildDlg shownPage{&window};
    CDialogDriver driver{window};
    CDialogDriver page{shownPage};
    CDialogDriver hidden{hiddenPage};
};

TEST_F(PagesTest, TabRunsThroughTheWindowAndItsShownPageAndShiftTabBack) {
    driver.Focus(IDC_FIRST_FLAG);  // the window's last tab stop
    driver.PressKey(Key::Tab);
    EXPECT_EQ(page.FocusedControl(), IDC_CHILD_EDIT);
    EXPECT_EQ(hidden.FocusedControl(), -1);
    page.PressKey(Key::Tab);
    EXPECT_EQ(driver.FocusedControl(), IDC_NAME_EDIT);

    driver.PressKey(Key::BackTab);
    EXPECT_EQ(page.FocusedControl(), IDC_CHILD_EDIT);
    page.PressKey(Key::BackTab);
    EXPECT_EQ(driver.FocusedControl(), IDC_FIRST_FLAG);
}

// The page lies over the tab control: a click where its edit is drawn
// reaches the edit, not the tab control below.
TEST_F(PagesTest, AClickWhereAPageControlIsDrawnReachesIt) {
    driver.Focus(IDC_NAME_EDIT);
    page.ClickThroughWindow(IDC_CHILD_EDIT);
    EXPECT_EQ(page.FocusedControl(), IDC_CHILD_EDIT);
    EXPECT_TRUE(driver.SaveScreenshot("pages_over_tabs.png"));
}

using TabKeysTest = DialogFixture;

// From anywhere in the window, the keys step through the tabs and wrap
// round, each step reported as a click on a tab is.
TEST_F(TabKeysTest, CtrlTabAndCtrlPageKeysSelectTheNeighbouringTab) {
    driver->Focus(IDC_NAME_EDIT);
    dialog->m_events.clear();
    const struct {
        Key key;
        int selected;
    } steps[] = {
        {Key::CtrlTab, 0},       // from the last tab round to the first
        {Key::CtrlTab, 1},
        {Key::CtrlPageDown, 0},
        {Key::CtrlPageUp, 1},    // from the first tab back round to the last
        {Key::CtrlShiftTab, 0},
        {Key::CtrlShiftTab, 1},
    };
    for (const auto& step : steps) {
        driver->PressKey(step.key);
        EXPECT_EQ(dialog->m_tabCtrl.GetCurSel(), step.selected);
    }
    EXPECT_THAT(dialog->m_events, ElementsAre("tab 0", "tab 1", "tab 0", "tab 1", "tab 0", "tab 1"));
    EXPECT_EQ(driver->FocusedControl(), IDC_NAME_EDIT);
}

}  // namespace
