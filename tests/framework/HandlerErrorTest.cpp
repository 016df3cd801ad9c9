#include <gmock/gmock.h>

#include "tests/framework/DialogFixture.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using HandlerErrorTest = DialogFixture;

std::vector<std::string> Texts(const std::vector<CDialogDriver::Message>& messages) {
    std::vector<std::string> texts;
    for (const CDialogDriver::Message& message : messages) texts.push_back(message.text);
    return texts;
}

// An exception from a handler is shown, and the dialog goes on as before.
TEST_F(HandlerErrorTest, AFailingHandlerIsReportedAndTheDialogKeepsRunning) {
    dialog->m_throwOnApply = true;
    driver->Click(IDC_APPLY_BUTTON);
    EXPECT_THAT(Texts(driver->Messages()), ElementsAre("Unexpected error: apply broke"));
    EXPECT_TRUE(driver->IsDialogVisible());

    dialog->m_throwOnApply = false;
    driver->Click(IDC_APPLY_BUTTON);
    EXPECT_THAT(dialog->m_events, Contains("apply"));
}

// An exception inside an exchange leaves the exchange's bookkeeping right:
// the user's edits are still reported afterwards.
TEST_F(HandlerErrorTest, AFailingExchangeLeavesEditsReported) {
    driver->Focus(IDC_COUNT_EDIT);
    dialog->m_throwInExchange = true;
    driver->PressKey(CDialogDriver::Key::Enter);
    EXPECT_THAT(Texts(driver->Messages()), ElementsAre("Unexpected error: exchange broke"));
    EXPECT_TRUE(driver->IsDialogVisible());

    dialog->m_throwInExchange = false;
    driver->TypeText(IDC_NAME_EDIT, "a");
    EXPECT_THAT(dialog->m_events, Contains("change name"));
}

}  // namespace
