/*
 * Checks UpdateData in both directions between a dialog's fields and its controls: false writes
 * the fields out, true reads the controls back. A read goes control by control and stops at the
 * first one it cannot convert, with one prompt. Most tests use the shared dialog fixture; the last
 * two build their own dialog, one to call the exchange object directly and one that never gets a
 * window.
 */
#include "framework/CDataExchange.h"
#include "framework/CWinApp.h"

#include "tests/framework/DialogFixture.h"
#include <ostream>

namespace {

using ExchangeTest = DialogFixture;

TEST_F(ExchangeTest, LoadWritesEveryKindOfField) {
    dialog->m_name = "Alpha";
    dialog->m_count = -42;
    // Above the largest signed 32-bit value, so a detour through int would show.
    dialog->m_size = 4000000000u;
    dialog->m_notes = "line one\nline two";
    dialog->m_firstFlag = 1;
    ASSERT_TRUE(dialog->UpdateData(false));

    EXPECT_EQ(driver->Text(IDC_NAME_EDIT), "Alpha");
    EXPECT_EQ(driver->Text(IDC_COUNT_EDIT), "-42");
    EXPECT_EQ(driver->Text(IDC_SIZE_EDIT), "4000000000");
    EXPECT_EQ(driver->Text(IDC_NOTES_EDIT), "line one\nline two");
    EXPECT_TRUE(driver->IsChecked(IDC_FIRST_FLAG));
    EXPECT_FALSE(driver->IsChecked(IDC_SECOND_FLAG));
    EXPECT_TRUE(dialog->m_tabCtrl.IsAttached());
}

TEST_F(ExchangeTest, SaveReadsWhatTheUserEntered) {
    driver->TypeText(IDC_NAME_EDIT, "Bravo");
    // Leading blanks are skipped and reading stops at the first character after the digits, so
    // trailing words do no harm; a plus sign is accepted as well.
    driver->ReplaceText(IDC_COUNT_EDIT, "  -17 apples");
    driver->ReplaceText(IDC_SIZE_EDIT, "+25");
    driver->Paste(IDC_NOTES_EDIT, "pasted");
    driver->Click(IDC_SECOND_FLAG);

    ASSERT_TRUE(dialog->UpdateData(true));
    EXPECT_EQ(dialog->m_name, "Bravo");
    EXPECT_EQ(dialog->m_count, -17);
    EXPECT_EQ(dialog->m_size, 25u);
    EXPECT_EQ(dialog->m_notes, "pasted");
    EXPECT_EQ(dialog->m_firstFlag, 0);
    EXPECT_EQ(dialog->m_secondFlag, 1);
    EXPECT_TRUE(driver->Messages().empty());
}

// One unreadable text, the control it goes into and the prompt it must raise.
struct FailureCase {
    const char* name;
    int control;
    const char* text;
    const char* prompt;
};

// Cases print as their names, so test output and listings stay readable.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class ExchangeFailureTest : public DialogFixture, public ::testing::WithParamInterface<FailureCase> {};

// A bad read prompts, puts the focus back with the text selected, keeps the
// fields read before it and leaves those after it alone.
TEST_P(ExchangeFailureTest, StopsAtTheBadControl) {
    const FailureCase& bad = GetParam();
    // Values that differ from what the controls hold later, so a field that was read can be told
    // from one left alone.
    dialog->m_count = 7;
    dialog->m_size = 8;
    dialog->m_notes = "before";
    ASSERT_TRUE(dialog->UpdateData(false));
    driver->TypeText(IDC_NAME_EDIT, "Taken");
    // Keeps the count readable for the cases with a bad size. When the count is the bad control,
    // the next line overwrites the 5.
    dialog->SetControlText(IDC_COUNT_EDIT, "5");
    dialog->SetControlText(bad.control, bad.text);
    dialog->SetControlText(IDC_NOTES_EDIT, "not read");
    // The focus starts on a third control, so finding it on the bad one proves that it was moved.
    driver->Focus(IDC_NOTES_EDIT);

    EXPECT_FALSE(dialog->UpdateData(true));
    driver->ProcessEvents();

    // Stops here on a different count, because the next lines index the first message.
    ASSERT_EQ(driver->Messages().size(), 1u);
    EXPECT_EQ(driver->Messages()[0].text, bad.prompt);
    EXPECT_EQ(driver->Messages()[0].caption, AfxGetAppName());
    EXPECT_EQ(driver->FocusedControl(), bad.control);
    // The whole text is selected, from 0 to its length; for the empty text that is 0 to 0.
    EXPECT_EQ(driver->Selection(bad.control), (std::pair<int, int>{0, static_cast<int>(std::string(bad.text).size())}));
    EXPECT_EQ(dialog->m_name, "Taken");
    EXPECT_EQ(dialog->m_size, 8u);
    EXPECT_EQ(dialog->m_notes, "before");
    // With a bad size the count has already been read as 5, so 7 is expected only when the count
    // itself is bad.
    if (bad.control == IDC_COUNT_EDIT) {
        EXPECT_EQ(dialog->m_count, 7);
    }
}

// 2147483648 and 4294967296 are one past the largest signed and unsigned 32-bit values. They are
// refused, not wrapped, and so is -3 for the unsigned field.
INSTANTIATE_TEST_SUITE_P(
    BadIntegers, ExchangeFailureTest,
    ::testing::Values(FailureCase{"SignedLetters", IDC_COUNT_EDIT, "abc", "Please enter an integer."},
                      FailureCase{"SignedEmpty", IDC_COUNT_EDIT, "", "Please enter an integer."},
                      FailureCase{"SignedTooLarge", IDC_COUNT_EDIT, "2147483648", "Please enter an integer."},
                      FailureCase{"UnsignedNegative", IDC_SIZE_EDIT, "-3", "Please enter a positive integer."},
                      FailureCase{"UnsignedLetters", IDC_SIZE_EDIT, "x1", "Please enter a positive integer."},
                      FailureCase{"UnsignedTooLarge", IDC_SIZE_EDIT, "4294967296", "Please enter a positive integer."}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(ExchangeTest, WritingTheTextAControlHoldsKeepsTheCaret) {
    driver->TypeText(IDC_NAME_EDIT, "abcdef");
    driver->PressKey(CDialogDriver::Key::Home);
    // The read makes the field equal to the control, so the write that follows has nothing to
    // change and must not move the caret from the start.
    ASSERT_TRUE(dialog->UpdateData(true));
    ASSERT_TRUE(dialog->UpdateData(false));
    EXPECT_EQ(driver->Selection(IDC_NAME_EDIT), (std::pair<int, int>{0, 0}));

    // Repeated for the multi-line edit, a different kind of control.
    driver->TypeText(IDC_NOTES_EDIT, "notes");
    driver->PressKey(CDialogDriver::Key::Home);
    ASSERT_TRUE(dialog->UpdateData(true));
    ASSERT_TRUE(dialog->UpdateData(false));
    EXPECT_EQ(driver->Selection(IDC_NOTES_EDIT), (std::pair<int, int>{0, 0}));
}

TEST(ExchangeContextTest, FailWhileLoadingOnlyAbandons) {
    CDialogDriver::EnsureHeadlessApplication();
    CTestDlg dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST_DIALOG));
    CDataExchange exchange(&dialog, false);
    // Names the control that a following Fail refers to.
    exchange.PrepareEditCtrl(IDC_COUNT_EDIT);
    EXPECT_THROW(exchange.Fail(), CDataExchange::Failure);
}

TEST(ExchangeContextTest, UpdateDataWithoutAWindowFails) {
    // Without a call to Create there are no controls to exchange with, so both directions return
    // false.
    CTestDlg dialog;
    EXPECT_FALSE(dialog.UpdateData(true));
    EXPECT_FALSE(dialog.UpdateData(false));
}

}  // namespace
