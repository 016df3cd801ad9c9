#include "framework/DialogTemplateRegistry.h"

#include <gtest/gtest.h>

#include "framework/CDialog.h"
#include "framework/testing/CDialogDriver.h"

namespace {

// A dialog on a template that does not exist is the program's fault, and
// says so rather than quietly not opening.
TEST(TemplateRegistryTest, AMissingTemplateIsALoudError) {
    CDialogDriver::EnsureHeadlessApplication();
    EXPECT_EQ(DialogTemplateRegistry::Find(12345), nullptr);
    CDialog dialog(12345);
    try {
        dialog.DoModal();
        ADD_FAILURE() << "DoModal did not throw";
    } catch (const DialogTemplateRegistry::MissingTemplate& error) {
        EXPECT_STREQ(error.what(), "Dialog template 12345 does not exist.");
    }
    EXPECT_THROW(dialog.Create(12345), DialogTemplateRegistry::MissingTemplate);
    EXPECT_FALSE(dialog.IsWindowCreated());
}

}  // namespace
