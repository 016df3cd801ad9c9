/*
 * Drives the test dialog as a user would and compares the events its handlers recorded with the
 * ones expected. Input goes through the driver and passes the message map to the CTestDlg
 * handlers, which append to m_events; writes made through the dialog itself must leave that list
 * alone. Since the list only grows, a test clears it after its own set-up or filters it with
 * Changes.
 */
#include <string>
#include <vector>

#include "framework/CDataExchange.h"
#include "framework/DataExchangeRoutines.h"
#include "tests/framework/DialogFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using NotificationTest = DialogFixture;

// Keeps the events that begin with "change", in their order; rfind from position 0 can match only
// at the start. Focus events such as "setfocus name" therefore do not upset the counts.
std::vector<std::string> Changes(const std::vector<std::string>& events) {
    std::vector<std::string> changes;
    for (const std::string& event : events)
        if (event.rfind("change", 0) == 0) changes.push_back(event);
    return changes;
}

TEST_F(NotificationTest, EveryUserEditOfAnEditNotifies) {
    driver->TypeText(IDC_NAME_EDIT, "ab");
    driver->PressKey(CDialogDriver::Key::Backspace);
    driver->Paste(IDC_NAME_EDIT, "xyz");
    driver->PressKey(CDialogDriver::Key::SelectAll);
    driver->PressKey(CDialogDriver::Key::Cut);
    // Two typed characters, a Backspace, a paste and a cut make five; selecting all alters no text
    // and adds nothing.
    EXPECT_EQ(Changes(dialog->m_events).size(), 5u);
    EXPECT_EQ(driver->Text(IDC_NAME_EDIT), "");
}

TEST_F(NotificationTest, EveryUserEditOfAMultiLineEditNotifies) {
    driver->TypeText(IDC_NOTES_EDIT, "ab");
    driver->Paste(IDC_NOTES_EDIT, "cd");
    // Home only moves the caret, so Delete takes the "a" from "abcd". Two typed characters, one
    // paste and this deletion give the four events.
    driver->PressKey(CDialogDriver::Key::Home);
    driver->PressKey(CDialogDriver::Key::Delete);
    EXPECT_THAT(Changes(dialog->m_events), ElementsAre("change notes", "change notes", "change notes", "change notes"));
    EXPECT_EQ(driver->Text(IDC_NOTES_EDIT), "bcd");
}

TEST_F(NotificationTest, ProgramWritesDoNotNotify) {
    dialog->m_name = "loaded";
    dialog->m_notes = "loaded";
    ASSERT_TRUE(dialog->UpdateData(false));
    dialog->SetControlText(IDC_NAME_EDIT, "set");
    dialog->SetControlText(IDC_NOTES_EDIT, "set");
    driver->ProcessEvents();
    EXPECT_THAT(Changes(dialog->m_events), IsEmpty());
}

TEST_F(NotificationTest, FocusChangesReachTheirHandlers) {
    dialog->SetControlText(IDC_NAME_EDIT, "selected");
    // The focus has to be elsewhere first, or moving it to the name edit would not be a change.
    driver->Focus(IDC_COUNT_EDIT);
    dialog->m_events.clear();

    driver->Focus(IDC_NAME_EDIT);
    EXPECT_THAT(dialog->m_events, ElementsAre("setfocus name"));
    // The selection comes from OnEnSetfocusName, which selects all eight characters of "selected".
    EXPECT_EQ(driver->Selection(IDC_NAME_EDIT), (std::pair<int, int>{0, 8}));

    driver->PressKey(CDialogDriver::Key::Tab);
    EXPECT_THAT(dialog->m_events, ElementsAre("setfocus name", "killfocus name"));
    EXPECT_EQ(driver->FocusedControl(), IDC_COUNT_EDIT);
}

TEST_F(NotificationTest, ButtonsAndCommandRangeReachTheirHandlers) {
    driver->Focus(IDC_COUNT_EDIT);
    dialog->m_events.clear();
    driver->Click(IDC_APPLY_BUTTON);
    driver->Click(IDC_FIRST_FLAG);
    driver->Click(IDC_SECOND_FLAG);
    EXPECT_THAT(dialog->m_events, ElementsAre("apply", "flag 3000", "flag 3001"));
    EXPECT_TRUE(driver->IsChecked(IDC_FIRST_FLAG));
    EXPECT_TRUE(driver->IsChecked(IDC_SECOND_FLAG));
}

TEST_F(NotificationTest, DisabledAndHiddenControlsTakeNoClicks) {
    dialog->EnableControl(IDC_APPLY_BUTTON, false);
    dialog->ShowControl(IDC_FIRST_FLAG, SW_HIDE);
    driver->Click(IDC_APPLY_BUTTON);
    EXPECT_FALSE(driver->IsEnabled(IDC_APPLY_BUTTON));
    EXPECT_FALSE(driver->IsVisible(IDC_FIRST_FLAG));
    EXPECT_FALSE(dialog->IsControlVisible(IDC_FIRST_FLAG));
    EXPECT_THAT(dialog->m_events, IsEmpty());
}

TEST_F(NotificationTest, TabControlReportsOnlyTheUsersSelection) {
    EXPECT_EQ(dialog->m_tabCtrl.GetItemCount(), 2);
    EXPECT_EQ(dialog->m_tabCtrl.GetCurSel(), 1);
    EXPECT_THAT(driver->TabTexts(IDC_TABS), ElementsAre("First", "ZEB-3 & Up"));

    driver->ClickTab(IDC_TABS, 0);
    EXPECT_EQ(dialog->m_tabCtrl.GetCurSel(), 0);
    EXPECT_THAT(dialog->m_events, ElementsAre("tab 0"));

    // SetCurSel returns the index selected before, here 0. Index 5 is out of range for two tabs,
    // so it returns -1 and the selection stays at 1.
    EXPECT_EQ(dialog->m_tabCtrl.SetCurSel(1), 0);
    EXPECT_EQ(dialog->m_tabCtrl.SetCurSel(5), -1);
    EXPECT_EQ(dialog->m_tabCtrl.GetCurSel(), 1);
    EXPECT_THAT(dialog->m_events, ElementsAre("tab 0"));
}

TEST(TabControlTest, AnUnattachedOrStaleHandleIsHarmless) {
    CDialogDriver::EnsureHeadlessApplication();
    CTabCtrl tabs;
    EXPECT_EQ(tabs.InsertItem(0, "x"), -1);
    EXPECT_EQ(tabs.GetCurSel(), -1);
    {
        // This scope destroys the dialog while tabs lives on, which is what makes the handle stale
        // afterwards.
        CTestDlg dialog;
        ASSERT_TRUE(dialog.Create(IDD_TEST_DIALOG));
        CDataExchange exchange(&dialog, false);
        DDX_Control(&exchange, IDC_TABS, tabs);
        EXPECT_EQ(tabs.InsertItem(0, "x"), 0);
        tabs.SetItemSize(205, 0);
    }
    EXPECT_FALSE(tabs.IsAttached());
    EXPECT_EQ(tabs.GetCurSel(), -1);
}

TEST_F(NotificationTest, LabelsAndFramesShowAmpersandsTheClassicWay) {
    EXPECT_EQ(driver->DisplayedText(IDC_AMPERSAND_LABEL), "C&C and Mnemonic");
    EXPECT_EQ(driver->DisplayedText(IDC_AMPERSAND_GROUP), "C&C Confirmation");
    // The control keeps its raw text; "&&" becomes "&" and a single "&" disappears only in what is
    // displayed.
    EXPECT_EQ(dialog->GetControlText(IDC_AMPERSAND_LABEL), "C&&C and &Mnemonic");
    dialog->SetControlText(IDC_AMPERSAND_LABEL, "R&&D");
    EXPECT_EQ(driver->DisplayedText(IDC_AMPERSAND_LABEL), "R&D");
}

}  // namespace
