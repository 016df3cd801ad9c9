/*
 * Gives each test its own dialog on screen, set up in the order application, dialog, window and
 * driver, and taken down in reverse.
 */
#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "framework/testing/CDialogDriver.h"
#include "tests/framework/TestDialogs.h"

// A shown, modeless CTestDlg with a driver on it.
class DialogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        CDialogDriver::EnsureHeadlessApplication();
        dialog = std::make_unique<CTestDlg>();
        ASSERT_TRUE(dialog->Create(IDD_TEST_DIALOG));
        dialog->ShowWindow(SW_SHOW);
        driver = std::make_unique<CDialogDriver>(*dialog);
        driver->ProcessEvents();
        // Drops the events that creating and showing caused, so tests see their own.
        dialog->m_events.clear();
    }

    void TearDown() override {
        // The driver goes first because it was built on the dialog.
        driver.reset();
        dialog.reset();
    }

    std::unique_ptr<CTestDlg> dialog;
    std::unique_ptr<CDialogDriver> driver;
};
