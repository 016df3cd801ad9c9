/*
 * Exercises the real message box, the one that appears when no sink is installed. AfxMessageBox
 * blocks in the box's modal loop, so each test queues a zero-delay timer first, and its lambda
 * inspects and closes the box from inside that loop. The empty sink goes in before the call and
 * the previous one goes back after it.
 */
#include "framework/MessageBox.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "framework/testing/CDialogDriver.h"
#include "framework/CWinApp.h"
#include "framework/StandardIds.h"
#include "tests/framework/TestDialogs.h"

namespace {

// Without a sink the box is real: modal, a warning with one OK button,
// captioned with the application's name. The user closes it with Enter.
TEST(MessageBoxTest, IsAModalWarningWithOneOkButton) {
    CDialogDriver::EnsureHeadlessApplication();
    const MessageBoxSink previous = SetMessageBoxSink({});
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    // Capturing by reference is sound here because the lambda runs while AfxMessageBox below is
    // still blocking, with these locals alive.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = static_cast<int>(box->buttons().size());
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(AfxMessageBox("Illegal argument: x"), IDOK);
    SetMessageBoxSink(previous);

    EXPECT_EQ(title.toStdString(), AfxGetAppName());
    EXPECT_EQ(title, "framework_tests");
    EXPECT_EQ(text, "Illegal argument: x");
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(buttons, 1);
}

// The box's own focus moves are not reported to the dialogs below it.
TEST(MessageBoxTest, FocusMovesWhileTheBoxIsOpenAreNotReported) {
    CDialogDriver::EnsureHeadlessApplication();
    CTestDlg dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST_DIALOG));
    dialog.ShowWindow(SW_SHOW);
    CDialogDriver driver(dialog);
    driver.Focus(IDC_COUNT_EDIT);
    dialog.m_events.clear();

    const MessageBoxSink previous = SetMessageBoxSink({});
    QTimer::singleShot(0, [&] {
        // Of the two edits only the name edit has focus handlers, so unsuppressed this round trip
        // would record "setfocus name" and "killfocus name".
        dialog.GotoDlgCtrl(IDC_NAME_EDIT);
        dialog.GotoDlgCtrl(IDC_COUNT_EDIT);
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Ok)->click();
    });
    AfxMessageBox("Please enter an integer.");
    SetMessageBoxSink(previous);

    EXPECT_TRUE(dialog.m_events.empty());
    // Reporting resumes once the box has closed.
    driver.Focus(IDC_NAME_EDIT);
    EXPECT_EQ(dialog.m_events, std::vector<std::string>{"setfocus name"});
}

}  // namespace
