/*
 * Checks what Enter, Escape, the close box and button clicks do to a dialog, first run modally and
 * then as a modeless child inside a shown parent. The modal tests hand RunModal a lambda that
 * plays the user while the dialog is open. What can be seen only during that time is copied into
 * locals and checked after the run. The child tests work directly on windows made in SetUp, with
 * no modal loop.
 */
#include <gmock/gmock.h>

#include "framework/testing/CDialogDriver.h"
#include "tests/framework/TestDialogs.h"

namespace {

using Key = CDialogDriver::Key;

class ModalTest : public ::testing::Test {
protected:
    void SetUp() override { CDialogDriver::EnsureHeadlessApplication(); }
};

TEST_F(ModalTest, OpensWithTheFocusOnTheFirstTabStop) {
    CTestDlg dialog;
    CDialogDriver driver(dialog);
    int focused = -1;
    driver.RunModal([&] { focused = driver.FocusedControl(); });
    EXPECT_EQ(focused, IDC_NAME_EDIT);
    // Stops the test here on an empty list, since front() on an empty vector is undefined.
    ASSERT_FALSE(dialog.m_events.empty());
    EXPECT_EQ(dialog.m_events.front(), "setfocus name");
}

TEST_F(ModalTest, EnterReadsTheFieldsAndEndsWithOk) {
    CTestDlg dialog;
    CDialogDriver driver(dialog);
    const int result = driver.RunModal([&] {
        driver.ReplaceText(IDC_COUNT_EDIT, "12");
        driver.PressKey(Key::Enter);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_count, 12);
    // The window is gone after the run but the dialog object is not, so m_count can still be read.
    EXPECT_FALSE(dialog.IsWindowCreated());
}

TEST_F(ModalTest, EnterWithUnreadableTextKeepsTheDialogOpen) {
    CTestDlg dialog;
    CDialogDriver driver(dialog);
    bool stillOpen = false;
    const int result = driver.RunModal([&] {
        driver.ReplaceText(IDC_COUNT_EDIT, "twelve");
        driver.PressKey(Key::Enter);
        stillOpen = driver.IsDialogVisible();
    });
    EXPECT_TRUE(stillOpen);
    // No key or button ended the dialog, so the result is neither IDOK nor IDCANCEL but -1, given
    // when the script runs out with the dialog still open.
    EXPECT_EQ(result, -1);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].text, "Please enter an integer.");
}

TEST_F(ModalTest, EnterInAMultiLineEditThatDoesNotTakeItIsOk) {
    CTestDlg dialog;
    CDialogDriver driver(dialog);
    const int result = driver.RunModal([&] {
        driver.TypeText(IDC_NOTES_EDIT, "one");
        driver.PressKey(Key::Enter);
    });
    EXPECT_EQ(result, IDOK);
    // The text has no line break at its end, so Enter was not typed into the edit as well as
    // ending the dialog.
    EXPECT_EQ(dialog.m_notes, "one");
}

TEST_F(ModalTest, AnEditThatTakesEnterGetsALineBreak) {
    CTestDlg dialog;
    CDialogDriver driver(dialog);
    std::string text;
    bool stillOpen = false;
    driver.RunModal([&] {
        driver.TypeText(IDC_LOG_EDIT, "one");
        driver.PressKey(Key::Enter);
        driver.TypeText(IDC_LOG_EDIT, "two");
        // Text and visibility are read inside the script, while the dialog is still open.
        text = driver.Text(IDC_LOG_EDIT);
        stillOpen = driver.IsDialogVisible();
    });
    EXPECT_EQ(text, "one\ntwo");
    EXPECT_TRUE(stillOpen);
}

TEST_F(ModalTest, EscapeAndTheCloseBoxCancelWithoutReading) {
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "escape");
        CTestDlg dialog;
        CDialogDriver driver(dialog);
        const int result = driver.RunModal([&] {
            driver.ReplaceText(IDC_COUNT_EDIT, "99");
            if (closeBox) driver.CloseWindow();
            else driver.PressKey(Key::Escape);
        });
        EXPECT_EQ(result, IDCANCEL);
        // The typed 99 never reached the member, which keeps its starting 0.
        EXPECT_EQ(dialog.m_count, 0);
    }
}

TEST_F(ModalTest, TheCancelButtonCancels) {
    CTestDlg dialog;
    CDialogDriver driver(dialog);
    EXPECT_EQ(driver.RunModal([&] { driver.Click(IDCANCEL); }), IDCANCEL);
}

TEST_F(ModalTest, EnterClicksTheDefaultButton) {
    CTestDlg dialog(IDD_TEST_DEFAULT_BUTTON);
    CDialogDriver driver(dialog);
    bool stillOpen = false;
    bool drawnAsDefault = false;
    driver.RunModal([&] {
        drawnAsDefault = driver.IsDrawnAsDefault(IDC_APPLY_BUTTON);
        driver.TypeText(IDC_NAME_EDIT, "x");
        driver.PressKey(Key::Enter);
        stillOpen = driver.IsDialogVisible();
    });
    EXPECT_TRUE(drawnAsDefault);
    // Enter went to the Apply button in place of OK, so the handler ran and the dialog stayed
    // open.
    EXPECT_TRUE(stillOpen);
    EXPECT_THAT(dialog.m_events, ::testing::Contains("apply"));
}


// A modeless child is not ended by the keys: Enter reads it, Escape writes
// its fields back, and it stays on show in its parent.
class ChildTest : public ::testing::Test {
protected:
    void SetUp() override {
        CDialogDriver::EnsureHeadlessApplication();
        ASSERT_TRUE(parent.Create(IDD_TEST_DIALOG));
        parent.ShowWindow(SW_SHOW);
        // The parent needs a window before the child can be made. The child gets no ShowWindow
        // call of its own, yet it must be visible at once.
        ASSERT_TRUE(child.Create(IDD_TEST_CHILD, &parent));
        ASSERT_TRUE(child.IsWindowVisible());
    }

    CTestDlg parent;
    // Declared after the parent it points to, so it is destroyed first.
    CChildDlg child{&parent};
};

TEST_F(ChildTest, EnterReadsTheChildAndLeavesItOnShow) {
    CDialogDriver driver(child);
    driver.ReplaceText(IDC_CHILD_EDIT, "5");
    driver.PressKey(Key::Enter);
    EXPECT_TRUE(child.IsWindowVisible());
    EXPECT_TRUE(parent.IsWindowVisible());
    EXPECT_EQ(child.m_value, 5);
}

TEST_F(ChildTest, EscapePutsTheFieldsBackWithoutReadingAndLeavesTheChildOnShow) {
    CDialogDriver driver(child);
    driver.ReplaceText(IDC_CHILD_EDIT, "5");
    driver.PressKey(Key::Escape);
    EXPECT_TRUE(child.IsWindowVisible());
    EXPECT_TRUE(parent.IsWindowVisible());
    EXPECT_EQ(child.m_value, 0);
    // The field shows m_value again, which the typed 5 never changed.
    EXPECT_EQ(driver.Text(IDC_CHILD_EDIT), "0");
}

TEST_F(ChildTest, EnterWithUnreadableTextKeepsTheChild) {
    CDialogDriver driver(child);
    driver.ReplaceText(IDC_CHILD_EDIT, "?");
    driver.PressKey(Key::Enter);
    EXPECT_TRUE(child.IsWindowVisible());
    EXPECT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.FocusedControl(), IDC_CHILD_EDIT);
}

TEST(ChildCreationTest, AChildNeedsAParentWindow) {
    CDialogDriver::EnsureHeadlessApplication();
    CTestDlg parent;
    CChildDlg child(&parent);
    // The parent object exists but its Create was never called, so there is no window to hold the
    // child.
    EXPECT_FALSE(child.Create(IDD_TEST_CHILD, &parent));
}

}  // namespace
