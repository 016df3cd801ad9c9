/*
 * Checks that edit controls hold at most a fixed length of text, whether it is pasted, typed or
 * set by the program.
 */
#include <string>

#include "tests/framework/DialogFixture.h"

namespace {

// Counted in UTF-16 units. The fill letters are ASCII, so the byte length of the returned string
// is the same number.
constexpr std::size_t kLimit = 32767;
using EditLimitTest = DialogFixture;

TEST_F(EditLimitTest, APasteIsCutAtTheLimit) {
    for (const int control : {IDC_NAME_EDIT, IDC_NOTES_EDIT}) {
        SCOPED_TRACE(control);
        driver->Paste(control, std::string(100000, 'x'));
        EXPECT_EQ(driver->Text(control).size(), kLimit);
    }
}

TEST_F(EditLimitTest, AFullEditTakesNoMoreTypingButReplacesASelection) {
    // Leaves room for one letter: the b fits and the c is dropped.
    driver->Paste(IDC_NOTES_EDIT, std::string(kLimit - 1, 'a'));
    driver->TypeText(IDC_NOTES_EDIT, "bc");
    std::string text = driver->Text(IDC_NOTES_EDIT);
    EXPECT_EQ(text.size(), kLimit);
    EXPECT_EQ(text.back(), 'b');

    // With everything selected the paste replaces the text, so a full control must not refuse it.
    driver->PressKey(CDialogDriver::Key::SelectAll);
    driver->Paste(IDC_NOTES_EDIT, "fresh");
    EXPECT_EQ(driver->Text(IDC_NOTES_EDIT), "fresh");
}

TEST_F(EditLimitTest, TheCutNeverSplitsACharacter) {
    // U+1F600 takes two UTF-16 units, so the last one cannot fit.
    driver->Paste(IDC_NOTES_EDIT, std::string(kLimit - 1, 'a') + "\xF0\x9F\x98\x80");
    EXPECT_EQ(driver->Text(IDC_NOTES_EDIT), std::string(kLimit - 1, 'a'));
}

TEST_F(EditLimitTest, ProgramTextIsCutToo) {
    dialog->SetControlText(IDC_NOTES_EDIT, std::string(40000, 'p'));
    EXPECT_EQ(driver->Text(IDC_NOTES_EDIT).size(), kLimit);
}

}  // namespace
