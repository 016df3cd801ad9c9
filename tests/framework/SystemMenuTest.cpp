/*
 * Opens the system menu by right click and by Alt+Space, chooses from it, and checks both the
 * command ids in m_sysCommands and whether the dialog stays open. The items after "&Close" are
 * those CTestDlg::OnInitDialog appends.
 */
#include <gmock/gmock.h>

#include "tests/framework/DialogFixture.h"

namespace {

using ::testing::ElementsAre;
using SystemMenuTest = DialogFixture;

TEST_F(SystemMenuTest, RightClickInFreeAreaShowsCloseAndTheAppendedItems) {
    driver->RightClickFreeArea();
    // The empty string stands for the separator.
    EXPECT_THAT(driver->PopupMenuItems(), ElementsAre("&Close", "", "&Test Item..."));
    ASSERT_TRUE(driver->ChooseMenuItem("&Test Item..."));
    EXPECT_THAT(dialog->m_sysCommands, ElementsAre(IDM_TEST_ITEM));
    EXPECT_TRUE(driver->IsDialogVisible());
}

TEST_F(SystemMenuTest, AltSpaceShowsTheMenuToKeyboardUsers) {
    driver->Focus(IDC_NAME_EDIT);
    driver->PressKey(CDialogDriver::Key::AltSpace);
    EXPECT_THAT(driver->PopupMenuItems(), ElementsAre("&Close", "", "&Test Item..."));
    ASSERT_TRUE(driver->ChooseMenuItem("&Close"));
    EXPECT_THAT(dialog->m_sysCommands, ElementsAre(SC_CLOSE));
    EXPECT_FALSE(driver->IsDialogVisible());
}

TEST_F(SystemMenuTest, TheCloseBoxIsTheCloseSystemCommand) {
    driver->CloseWindow();
    // Closing the window takes the same route as choosing "&Close": OnSysCommand records SC_CLOSE,
    // then hands it to the base class.
    EXPECT_THAT(dialog->m_sysCommands, ElementsAre(SC_CLOSE));
    EXPECT_FALSE(driver->IsDialogVisible());
}

TEST(SystemMenuAbsentTest, AChildHasNoSystemMenu) {
    CDialogDriver::EnsureHeadlessApplication();
    CTestDlg parent;
    ASSERT_TRUE(parent.Create(IDD_TEST_DIALOG));
    CChildDlg child(&parent);
    ASSERT_TRUE(child.Create(IDD_TEST_CHILD, &parent));
    // CTestDlg::OnInitDialog tests for this null before appending its items.
    EXPECT_EQ(child.GetSystemMenu(), nullptr);
    EXPECT_NE(parent.GetSystemMenu(), nullptr);
}

}  // namespace
