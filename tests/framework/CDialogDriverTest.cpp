/*
 * Checks that the driver can save a picture of a dialog while it is open, and reports failure once
 * the dialog has closed.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/testing/CDialogDriver.h"
#include "tests/framework/TestDialogs.h"

namespace {

TEST(CDialogDriverTest, SavesAPictureOfTheDialog) {
    CDialogDriver::EnsureHeadlessApplication();
    const auto path = std::filesystem::temp_directory_path() / "zeb-driver-screenshot.png";
    // A picture left by an earlier run would otherwise satisfy the size check.
    std::filesystem::remove(path);
    CTestDlg dialog;
    CDialogDriver driver(dialog);
    bool saved = false;
    driver.RunModal([&] { saved = driver.SaveScreenshot(path.string()); });
    EXPECT_TRUE(saved);
    EXPECT_GT(std::filesystem::file_size(path), 0u);
    std::filesystem::remove(path);
    EXPECT_FALSE(driver.SaveScreenshot(path.string()));  // the window has gone
}

}  // namespace
