/*
 * Drives a list dialog through a headless driver and compares what the window shows with what the
 * program set and what the dialog's handlers logged. A test calls Open with a row count, acts
 * through the driver or directly on the list, then checks texts, selection, geometry or the event
 * log. Each Open builds a new dialog and driver, so whatever carries over from one to the next has
 * to come from the profile on disk. The environment is redirected before the first dialog is made
 * and put back after the last is gone.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/CWinApp.h"
#include "framework/testing/CDialogDriver.h"
#include "tests/framework/ListDialogs.h"
#include "tests/framework/TestDialogs.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Key = CDialogDriver::Key;
using Modifier = CDialogDriver::Modifier;

// Every list window of a test remembers its size in a profile of its own,
// under a temporary XDG_CONFIG_HOME.
class ListTest : public ::testing::Test {
protected:
    void SetUp() override {
        CDialogDriver::EnsureHeadlessApplication();
        // The process id keeps test programs running side by side apart, and the counter does so
        // for the tests within one process.
        static int count = 0;
        m_config = std::filesystem::temp_directory_path() /
                   ("zeb_list_test_" + std::to_string(getpid()) + "_" + std::to_string(++count));
        std::filesystem::create_directories(m_config);
        // The value is copied before setenv replaces it. The optional tells a variable that was
        // unset from one that was set but empty, so that TearDown can restore either state.
        if (const char* previous = std::getenv("XDG_CONFIG_HOME")) m_previousConfig = previous;
        setenv("XDG_CONFIG_HOME", m_config.c_str(), 1);
    }

    void TearDown() override {
        // The dialog goes while the variable still points to the temporary directory, so a profile
        // written on the way out would land there and be removed below.
        driver.reset();
        dialog.reset();
        if (m_previousConfig) setenv("XDG_CONFIG_HOME", m_previousConfig->c_str(), 1);
        else unsetenv("XDG_CONFIG_HOME");
        std::filesystem::remove_all(m_config);
    }

    void Open(int rows) {
        driver.reset();
        dialog = std::make_unique<CListDlg>();
        ASSERT_TRUE(dialog->Create(IDD_TEST_LIST));
        dialog->ShowWindow(SW_SHOW);
        dialog->m_list.SetItemCount(rows);
        driver = std::make_unique<CDialogDriver>(*dialog);
        driver->ProcessEvents();
        // Cleared last, after pending events have run, so that nothing logged while opening
        // appears in a test's expected events.
        dialog->m_events.clear();
    }

    std::filesystem::path ProfileFile() const {
        return m_config / AfxGetAppName() / (AfxGetAppName() + ".ini");
    }

    std::unique_ptr<CListDlg> dialog;
    std::unique_ptr<CDialogDriver> driver;

private:
    std::filesystem::path m_config;
    std::optional<std::string> m_previousConfig;
};

TEST_F(ListTest, ShowsTheDialogsTextsAsTypedUnderAccessibleHeadings) {
    // Opened without rows, so the texts are in place before the first cell is asked for. Only row
    // 0 gets texts; row 1 shows the numbered ones.
    Open(0);
    dialog->m_texts = {{"<b>300234010753370</b>_&000123.sbd", "ZEB-3 & Up", "123"}};
    dialog->m_list.SetItemCount(2);
    driver->ProcessEvents();

    EXPECT_THAT(driver->RowTexts(IDC_LIST, 0), ElementsAre("<b>300234010753370</b>_&000123.sbd", "ZEB-3 & Up", "123"));
    EXPECT_THAT(driver->RowTexts(IDC_LIST, 1), ElementsAre("1.0", "1.1", "1.2"));
    EXPECT_THAT(driver->AccessibleColumnHeadings(IDC_LIST), ElementsAre("Source", "Kind", "MOMSN"));
    EXPECT_EQ(driver->AccessibleName(IDC_LIST), "Messages");

    dialog->m_toolTip = "<b>42.5</b> & <i>degrees</i>\nsecond line";
    driver->RestPointerOnCell(IDC_LIST, 0, 2);
    EXPECT_EQ(driver->ShownToolTip(), dialog->m_toolTip);
    dialog->m_toolTip.clear();
    driver->RestPointerOnCell(IDC_LIST, 1, 0);
    driver->Wait(500);  // the toolkit takes a tooltip down after a moment
    EXPECT_EQ(driver->ShownToolTip(), "");
}

// The rows the dialog marks are drawn in the mark colour, until selected,
// and with a warning sign before their first cell, selected or not; the
// others keep the list's own colours and no sign.
TEST_F(ListTest, MarkedRowsAreDrawnInTheMarkColourWithASign) {
    Open(60);
    dialog->m_marked = {1, 3, 55};
    // m_marked is a plain member that the list is not told about, so the rows must be redrawn for
    // a change to show.
    dialog->m_list.RedrawAll();
    driver->ProcessEvents();
    for (const int row : {0, 2, 54}) {
        EXPECT_FALSE(driver->ShowsRowMarkColour(IDC_LIST, row)) << row;
        EXPECT_FALSE(driver->ShowsRowMarkSign(IDC_LIST, row)) << row;
    }
    for (const int row : {1, 3, 55}) {  // 55 once scrolled into view
        EXPECT_TRUE(driver->ShowsRowMarkColour(IDC_LIST, row)) << row;
        EXPECT_TRUE(driver->ShowsRowMarkSign(IDC_LIST, row)) << row;
    }
    driver->ClickRow(IDC_LIST, 3);
    EXPECT_FALSE(driver->ShowsRowMarkColour(IDC_LIST, 3)) << "the selection's colour shows";
    EXPECT_TRUE(driver->ShowsRowMarkSign(IDC_LIST, 3)) << "and the sign still";
    EXPECT_TRUE(driver->ShowsRowMarkColour(IDC_LIST, 1));
}

TEST_F(ListTest, ClicksSelectRowsAndReportOnlyMovesOfTheCurrentRow) {
    // The Shift click extends from row 2 to 5, the Ctrl click adds 8, and the last click drops all
    // but 8. Four clicks give three events, because the last one leaves the current row at 8.
    Open(10);
    driver->ClickRow(IDC_LIST, 2);
    driver->ClickRow(IDC_LIST, 5, Modifier::Shift);
    EXPECT_THAT(dialog->m_list.GetSelectedRows(), ElementsAre(2, 3, 4, 5));
    driver->ClickRow(IDC_LIST, 8, Modifier::Ctrl);
    EXPECT_THAT(dialog->m_list.GetSelectedRows(), ElementsAre(2, 3, 4, 5, 8));
    driver->ClickRow(IDC_LIST, 8);  // the current row again: only the selection changes
    EXPECT_THAT(dialog->m_list.GetSelectedRows(), ElementsAre(8));
    EXPECT_THAT(dialog->m_events, ElementsAre("current 2", "current 5", "current 8"));
}

TEST_F(ListTest, TheProgramsOwnChangesAreNotReported) {
    Open(10);
    dialog->m_list.SetCurSel(4);
    EXPECT_EQ(dialog->m_list.GetCurSel(), 4);
    EXPECT_THAT(dialog->m_list.GetSelectedRows(), ElementsAre(4));

    dialog->m_list.SetItemCount(10000);  // rows added keep the current row and the selection
    EXPECT_EQ(dialog->m_list.GetCurSel(), 4);
    EXPECT_THAT(dialog->m_list.GetSelectedRows(), ElementsAre(4));

    // Three rows leave 0 to 2, so row 4 no longer exists. Even this loss of the current row must
    // not be logged, and pending events are run so that a late report would show up below.
    dialog->m_list.SetItemCount(3);  // the current row is gone: no row is current
    driver->ProcessEvents();
    EXPECT_EQ(dialog->m_list.GetItemCount(), 3);
    EXPECT_EQ(dialog->m_list.GetCurSel(), -1);
    EXPECT_THAT(dialog->m_list.GetSelectedRows(), IsEmpty());

    dialog->m_list.SetCurSel(1);
    dialog->m_list.SetCurSel(-1);
    EXPECT_EQ(dialog->m_list.GetCurSel(), -1);
    EXPECT_THAT(dialog->m_events, IsEmpty());
}

TEST_F(ListTest, KeysMoveTheCurrentRowAndKeepItInView) {
    Open(100);
    driver->Focus(IDC_LIST);
    driver->PressKey(Key::Down);  // the first move from no current row takes the first row
    EXPECT_THAT(dialog->m_list.GetSelectedRows(), ElementsAre(0));
    driver->PressKey(Key::Down);
    driver->PressKey(Key::Down);
    driver->PressKey(Key::Up);
    // From row 1 this extends the selection to 2 and moves the current row there, so it is
    // reported like a plain move.
    driver->PressKey(Key::ShiftDown);
    EXPECT_THAT(dialog->m_list.GetSelectedRows(), ElementsAre(1, 2));
    driver->PressKey(Key::End);
    EXPECT_TRUE(driver->IsRowInView(IDC_LIST, 99));
    EXPECT_FALSE(driver->IsRowInView(IDC_LIST, 0));
    driver->PressKey(Key::Down);  // at the end: nothing moves
    driver->PressKey(Key::Home);
    EXPECT_TRUE(driver->IsRowInView(IDC_LIST, 0));
    driver->PressKey(Key::PageDown);
    // How far a page goes depends on the height of the view, so the row is read back and used in
    // the expected events.
    const int paged = dialog->m_list.GetCurSel();
    EXPECT_GT(paged, 1);
    EXPECT_TRUE(driver->IsRowInView(IDC_LIST, paged));
    // Nine keys give eight events: the Down pressed on row 99 adds none.
    EXPECT_THAT(dialog->m_events, ElementsAre("current 0", "current 1", "current 2", "current 1", "current 2",
                                              "current 99", "current 0", "current " + std::to_string(paged)));
    EXPECT_EQ(driver->FocusedControl(), IDC_LIST);
    driver->PressKey(Key::Tab);  // Tab leaves the list rather than moving along its cells
    EXPECT_EQ(driver->FocusedControl(), IDC_EXPORT);
}

TEST_F(ListTest, AHeadingClickIsReportedAndTheArrowIsTheProgramsToSet) {
    Open(3);
    dialog->m_list.SetSortIndicator(0, true);
    // The click on column 2 is only reported; the arrow stays on column 0 until SetSortIndicator
    // moves it.
    driver->ClickColumnHeading(IDC_LIST, 2);
    EXPECT_THAT(dialog->m_events, ElementsAre("column 2"));
    EXPECT_EQ(driver->SortArrow(IDC_LIST), (std::pair<int, bool>{0, true}));
    dialog->m_list.SetSortIndicator(2, false);
    EXPECT_EQ(driver->SortArrow(IDC_LIST), (std::pair<int, bool>{2, false}));
    // Column -1 takes the arrow away, so only the column is compared.
    dialog->m_list.SetSortIndicator(-1, true);
    EXPECT_EQ(driver->SortArrow(IDC_LIST).first, -1);
}

// The list asks only for the cells it draws, however many rows it has.
TEST_F(ListTest, TenThousandRowsAskOnlyForTheCellsInView) {
    Open(0);
    // Counting starts here, before the rows exist, so it covers the jump to the end and the
    // reading back of row 9998. All cells would be 10000 times 3, or 30000; the limit of 1000
    // leaves room for repeated drawing of one view.
    dialog->m_cellsAsked = 0;
    dialog->m_list.SetItemCount(10000);
    driver->Focus(IDC_LIST);
    driver->PressKey(Key::End);
    driver->PressKey(Key::Up);
    EXPECT_EQ(dialog->m_list.GetCurSel(), 9998);
    EXPECT_TRUE(driver->IsRowInView(IDC_LIST, 9998));
    EXPECT_THAT(driver->RowTexts(IDC_LIST, 9998), ElementsAre("9998.0", "9998.1", "9998.2"));
    EXPECT_LT(dialog->m_cellsAsked, 1000);
}

TEST_F(ListTest, TheStatusLineShowsItsTextAsGiven) {
    Open(0);
    // The tags and the ampersand must come out as characters, both when read back and as seen. The
    // accessible name stays the template's and does not follow the text.
    const std::string text = "Reading... 1,234 of 10,000 files: <b>a&b</b>.sbd";
    dialog->SetControlText(IDC_STATUS, text);
    EXPECT_EQ(dialog->GetControlText(IDC_STATUS), text);
    EXPECT_EQ(driver->VisibleText(IDC_STATUS), text);
    EXPECT_EQ(driver->AccessibleName(IDC_STATUS), "Status");
}

TEST_F(ListTest, TimersFireUntilKilled) {
    Open(0);
    dialog->m_ticksBeforeKill = 3;  // timer 1 kills itself in its third handler
    dialog->SetTimer(1, 1);
    dialog->SetTimer(2, 1);
    // Timer 1 must stop at exactly three ticks, while timer 2 shows that killing one leaves the
    // other running. How often timer 2 fires depends on the machine, so only a lower bound is
    // checked.
    driver->Wait(100);
    const auto ticks = [&](const std::string& event) { return std::count(dialog->m_events.begin(), dialog->m_events.end(), event); };
    EXPECT_EQ(ticks("timer 1"), 3);
    EXPECT_GT(ticks("timer 2"), 3);
    dialog->KillTimer(2);
    // Taken after the kill, so a single later tick would make the counts differ.
    const auto before = ticks("timer 2");
    driver->Wait(30);
    EXPECT_EQ(ticks("timer 2"), before);
}

TEST_F(ListTest, ResizingMovesAnchoredControlsAndTheSizeIsRememberedPerTemplate) {
    Open(5);
    // The boxes are measured at the template size, and the later checks use differences from them,
    // so no pixel size is fixed here.
    const CDialogDriver::Box window = driver->WindowBox();
    const CDialogDriver::Box list = driver->ControlBox(IDC_LIST);
    const CDialogDriver::Box close = driver->ControlBox(IDCANCEL);
    const CDialogDriver::Box status = driver->ControlBox(IDC_STATUS);

    driver->ResizeWindow(window.width - 40, window.height - 40);  // the template size is the least
    EXPECT_EQ(driver->WindowBox().width, window.width);
    EXPECT_EQ(driver->WindowBox().height, window.height);

    driver->ResizeWindow(window.width + 100, window.height + 60);
    EXPECT_EQ(driver->ControlBox(IDC_LIST), (CDialogDriver::Box{list.x, list.y, list.width + 100, list.height + 60}));
    EXPECT_EQ(driver->ControlBox(IDCANCEL), (CDialogDriver::Box{close.x + 100, close.y + 60, close.width, close.height}));
    // The template gives the status line no stretch or follow flags, yet it must stay at the
    // bottom and span the full width.
    EXPECT_EQ(driver->ControlBox(IDC_STATUS),
              (CDialogDriver::Box{status.x, status.y + 60, status.width + 100, status.height}));

    driver->CloseWindow();
    EXPECT_FALSE(dialog->IsWindowVisible());
    // This is a new dialog object, so the larger size cannot come from the members of the old one.
    Open(5);
    EXPECT_EQ(driver->WindowBox().width, window.width + 100);
    EXPECT_EQ(driver->WindowBox().height, window.height + 60);
    EXPECT_EQ(driver->ControlBox(IDC_LIST).width, list.width + 100);
    EXPECT_TRUE(std::filesystem::exists(ProfileFile()));
}

TEST_F(ListTest, AProfileWithoutAUsableSizeOpensAtTheTemplateSize) {
    Open(0);
    // With no profile yet, this measures the size that each case below must fall back to.
    const CDialogDriver::Box window = driver->WindowBox();
    dialog.reset();
    // The cases are a width that is no number, sizes far too large, and sizes of zero or less. In
    // the first the height of 300 is a number, yet both dimensions must be the template's.
    for (const char* entries : {"Width=abc\nHeight=300\n", "Width=99999999\nHeight=99999999\n", "Width=-5\nHeight=0\n"}) {
        std::filesystem::create_directories(ProfileFile().parent_path());
        // The section is named after the template id, here [Dialog910]. The temporary stream
        // closes at the end of the statement, so the file is complete before Open reads it.
        std::ofstream(ProfileFile()) << "[Dialog" << IDD_TEST_LIST << "]\n" << entries;
        Open(0);
        EXPECT_EQ(driver->WindowBox().width, window.width) << entries;
        EXPECT_EQ(driver->WindowBox().height, window.height) << entries;
        driver.reset();
        dialog.reset();
        std::filesystem::remove(ProfileFile());
    }
}

// A list window beside a main window that runs modally, as the program's
// main window does: the list takes clicks and keys, Escape hides it, and it
// goes with its owner.
TEST_F(ListTest, AModelessListTakesInputWhileItsOwnerRunsModally) {
    CTestDlg owner;
    CListDlg list(&owner);
    CDialogDriver ownerDriver(owner);
    bool shownAgain = false;
    std::size_t eventsWhileOpen = 0;
    // The checks run inside the owner's modal loop; what must hold after it ends is kept in the
    // variables above or read from the list, which outlives its window.
    ownerDriver.RunModal([&] {
        ASSERT_TRUE(list.Create(IDD_TEST_LIST, &owner));
        list.ShowWindow(SW_SHOW);
        list.m_list.SetItemCount(5);
        CDialogDriver listDriver(list);
        listDriver.ProcessEvents();
        // It opens beside its owner, not over it.
        const CDialogDriver::Box a = ownerDriver.WindowBox(), b = listDriver.WindowBox();
        // The boxes are apart if one ends before the other begins on either axis. Touching is
        // allowed: x 0 with width 300 passes against x 300.
        EXPECT_TRUE(a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y)
            << "owner at " << a.x << "," << a.y << " " << a.width << "x" << a.height << ", list at " << b.x << ","
            << b.y << " " << b.width << "x" << b.height;
        listDriver.ClickRow(IDC_LIST, 1);
        listDriver.PressKeyThroughWindow(Key::Down);
        listDriver.PressKeyThroughWindow(Key::Down);
        EXPECT_EQ(list.m_list.GetCurSel(), 3);
        listDriver.PressKeyThroughWindow(Key::Escape);
        EXPECT_FALSE(list.IsWindowVisible());
        EXPECT_TRUE(owner.IsWindowVisible());
        // Escape only hid the window, so it can be shown again without another Create.
        list.BringToFront();
        listDriver.ProcessEvents();
        shownAgain = list.IsWindowVisible();
        // Left running on purpose, so that a timer is still active when the window goes.
        list.SetTimer(1, 1);
        eventsWhileOpen = list.m_events.size();
    });
    EXPECT_TRUE(shownAgain);
    // Only the first three events are compared, because timer 1 may add more after them.
    EXPECT_THAT(std::vector<std::string>(list.m_events.begin(), list.m_events.begin() + 3),
                ElementsAre("current 1", "current 2", "current 3"));
    EXPECT_GE(eventsWhileOpen, 3u);

    // The owner's window has gone, and the list's with it.
    EXPECT_FALSE(list.IsWindowCreated());
    EXPECT_FALSE(list.m_list.IsAttached());
    // From here on the list has no window: setting rows or a timer must do nothing, and the wait
    // gives timers 1 and 2 time to log an event if either still ran.
    const std::size_t eventsAtEnd = list.m_events.size();
    list.m_list.SetItemCount(3);
    list.SetTimer(2, 1);
    ownerDriver.Wait(20);
    EXPECT_EQ(list.m_events.size(), eventsAtEnd);
    EXPECT_EQ(list.m_list.GetCurSel(), -1);
}

}  // namespace
