#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "framework/testing/CDialogDriver.h"
#include "framework/MessageBox.h"
#include "tests/framework/DialogFixture.h"
#include "tests/framework/TestDialogs.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Key = CDialogDriver::Key;

// A page made while its parent is still hidden, and shown by the program
// later (as a decode shows a result page), leaves the user's focus alone.
TEST(ChildFocusTest, AChildShownLaterLeavesTheFocusWhereTheUserIs) {
    CDialogDriver::EnsureHeadlessApplication();
    CTestDlg parent;
    ASSERT_TRUE(parent.Create(IDD_TEST_DIALOG));
    CChildDlg child(&parent);
    ASSERT_TRUE(child.Create(IDD_TEST_CHILD, &parent));
    child.ShowWindow(SW_HIDE);
    parent.ShowWindow(SW_SHOW);
    CDialogDriver driver(parent);
    driver.Focus(IDC_NAME_EDIT);

    child.ShowWindow(SW_SHOW);
    driver.ProcessEvents();

    EXPECT_TRUE(child.IsWindowVisible());
    EXPECT_EQ(driver.FocusedControl(), IDC_NAME_EDIT);
    EXPECT_EQ(CDialogDriver(child).FocusedControl(), -1);
}

// Clicks OK on every real message box that opens, and counts them.
class BoxCloser {
public:
    BoxCloser() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++m_boxes;
                box->button(QMessageBox::Ok)->click();
            }
        });
        m_timer.start(5);
    }
    int Boxes() const { return m_boxes; }

private:
    QTimer m_timer;
    int m_boxes = 0;
};

// Tab out of an edit whose text does not read: one prompt, and the focus back
// in that edit with its whole text selected, whether the box is real or
// captured.
TEST(LeaveEditTest, BadTextPromptsOnceAndKeepsTheFocusInTheEdit) {
    for (const bool realBox : {false, true}) {
        SCOPED_TRACE(realBox ? "real box" : "captured box");
        CDialogDriver::EnsureHeadlessApplication();
        CLeaveCheckDlg dialog;
        ASSERT_TRUE(dialog.Create(IDD_TEST_LEAVE_CHECK));
        dialog.ShowWindow(SW_SHOW);
        CDialogDriver driver(dialog);
        const MessageBoxSink captured = realBox ? SetMessageBoxSink({}) : MessageBoxSink();
        BoxCloser closer;

        driver.ReplaceText(IDC_FIRST_NUMBER, "abc");
        driver.PressKey(Key::Tab);
        driver.ProcessEvents();
        if (realBox) SetMessageBoxSink(captured);

        const std::size_t prompts = realBox ? static_cast<std::size_t>(closer.Boxes()) : driver.Messages().size();
        EXPECT_EQ(prompts, 1u);
        EXPECT_EQ(dialog.m_reads, 1);
        EXPECT_EQ(dialog.m_first, 1);
        EXPECT_EQ(driver.FocusedControl(), IDC_FIRST_NUMBER);
        EXPECT_EQ(driver.Text(IDC_FIRST_NUMBER), "1");
        EXPECT_EQ(driver.Selection(IDC_FIRST_NUMBER), (std::pair<int, int>{0, 1}));
    }
}

using PopupFocusTest = DialogFixture;

// A popup menu does not take the focus from the edit; another window does.
TEST_F(PopupFocusTest, OnlyAnotherWindowCountsAsLeavingTheEdit) {
    driver->Focus(IDC_NAME_EDIT);
    dialog->m_events.clear();

    driver->RightClick(IDC_NAME_EDIT);
    EXPECT_THAT(driver->PopupMenuItems(), ::testing::Not(IsEmpty()));
    driver->PressKey(Key::Escape);
    driver->PressKey(Key::AltSpace);
    EXPECT_THAT(driver->PopupMenuItems(), ::testing::Not(IsEmpty()));
    driver->PressKey(Key::Escape);
    EXPECT_THAT(driver->PopupMenuItems(), IsEmpty());
    EXPECT_THAT(dialog->m_events, IsEmpty());
    EXPECT_EQ(driver->FocusedControl(), IDC_NAME_EDIT);
    EXPECT_TRUE(driver->IsDialogVisible());

    CTestDlg other;
    ASSERT_TRUE(other.Create(IDD_TEST_DIALOG));
    other.ShowWindow(SW_SHOW);
    CDialogDriver(other).Focus(IDC_COUNT_EDIT);
    driver->Focus(IDC_NAME_EDIT);
    EXPECT_THAT(dialog->m_events, ElementsAre("killfocus name", "setfocus name"));
}

}  // namespace
