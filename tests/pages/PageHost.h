#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "framework/CDialog.h"
#include "framework/testing/CDialogDriver.h"

inline constexpr int IDC_HOST_EDIT = 1000;

// A top-level window of the main window's size for a page to lie in.
class CPageHostDlg : public CDialog {
public:
    CPageHostDlg();
};

// A page created inside a shown host and shown itself, with a driver on it,
// as the main window creates and shows its pages.
template <class Page>
class PageFixture : public ::testing::Test {
protected:
    void SetUp() override {
        CDialogDriver::EnsureHeadlessApplication();
        ASSERT_TRUE(host.Create());
        host.ShowWindow(SW_SHOW);
        ASSERT_TRUE(page.Create(&host));
        page.ShowWindow(SW_SHOW);
        driver = std::make_unique<CDialogDriver>(page);
        driver->ProcessEvents();
    }

    CPageHostDlg host;
    Page page{&host};
    std::unique_ptr<CDialogDriver> driver;
};
