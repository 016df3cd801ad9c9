/*
 * Drives the main dialog headlessly through simulated keys, clicks and pastes, and checks which
 * result page shows, what the controls contain, where the focus sits and which result the dialog
 * ends with. A test stores the start text in the window, runs it modally and does its work in a
 * lambda while the dialog is open. State builds up inside one run: a new decode replaces what a
 * page shows, while incomplete or overlong input leaves the last decode standing, so the order of
 * steps is part of what is tested. Tests that need a clean start for several cases build a new
 * window and driver in a loop instead of using the fixture's pair.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "framework/ApplicationIcon.h"
#include "framework/testing/CDialogDriver.h"
#include "framework/StandardIds.h"
#include "res/BganStatusIds.h"
#include "res/ShellIds.h"
#include "res/Zeb1DecodeIds.h"
#include "res/Zeb3DecodeIds.h"
#include "tests/shell/MainWindowProbe.h"

namespace {

using ::testing::ElementsAre;
using Key = CDialogDriver::Key;

// The four payloads have eighteen hex digits, that is nine bytes, the length at which typed text
// is decoded. They differ in the page or the control they bring up, so pasting one over another
// makes a change visible.
const std::string kPosition = "113C7BDE2D41C87A2A";  // ZEB-3 position report
const std::string kBeacon = "143412702D340E043C";    // ZEB-3 beacon
const std::string kStatus = "2E2C7DAB20B893058C";    // BGAN status message
const std::string kNeither = "0F0000000000000000";   // ZEB-3 type 15: neither

// What the window makes of "Unix Time: 90": 90 seconds after the epoch is 00:01:30, followed by
// the raw number in brackets.
const std::string kTime = "Thu Jan 01 00:01:30 1970 - (90)";
const std::string kEsn = "300234010753370";

// Builds the mail text with CRLF line ends. The label is passed with its colon ("ESN:" or
// "IMEI:"), and the payload value goes in unchanged, so a caller can put "0x" in front of the
// digits.
std::string Notification(const std::string& serialLabel, const std::string& payloadValue) {
    return "From: sbdservice\r\n" + serialLabel + " " + kEsn + "\r\nUnix Time: 90\r\nPayload: " + payloadValue +
           "\r\n";
}

// What tells the last decode apart on each page.
std::string Zeb3Position(const CMainDlg& window) {
    // Reads the control whether or not its page is on show, so a test can also check what a hidden
    // page still holds.
    return window.m_zeb3Page.GetControlText(IDC_RAW_LATITUDE);
}
std::string Zeb3Beacon(const CMainDlg& window) {
    return window.m_zeb3Page.GetControlText(IDC_DATE_TIME);
}
// Not emptied by a later ZEB-3 payload, so a value here doesn't prove that the last decode was a
// BGAN message; check the visible page as well.
std::string BganOnTime(const CMainDlg& window) {
    return window.m_bganPage.GetControlText(IDC_ARM_ON_TIME);
}
std::string Zeb1UserData(const CMainDlg& window) {
    return window.m_zeb1Page.GetControlText(IDC_USER_DATA);
}

class CMainDlgTest : public ::testing::Test {
protected:
    void SetUp() override { CDialogDriver::EnsureHeadlessApplication(); }

    // Opens the window with `startText` in the payload box, as start-up
    // does, performs `actions` in it and returns how it ended.
    int Run(const std::string& startText, const std::function<void()>& actions) {
        // Has to be set before the modal run, because the payload box takes its first text from
        // this member.
        window.m_payloadText = startText;
        return driver.RunModal(actions);
    }

    // Selects the whole payload box and pastes over it, as an operator does.
    void PasteOver(const std::string& text) {
        // The focus must come first, since the key press goes to the focused control. The
        // selection then makes the paste replace the old text; otherwise the two payloads could
        // end up joined in one overlong text.
        driver.Focus(IDC_PAYLOAD);
        driver.PressKey(Key::SelectAll);
        driver.Paste(IDC_PAYLOAD, text);
    }

    // Also ties the labels to the texts: a label is enabled exactly when its value is not empty,
    // so passing "" checks for an empty box and a greyed label together.
    void ExpectTimeAndEsn(const std::string& time, const std::string& esn) {
        EXPECT_EQ(driver.Text(IDC_TIME), time);
        EXPECT_EQ(driver.Text(IDC_ESN), esn);
        EXPECT_EQ(driver.IsEnabled(IDC_TIME_LABEL), !time.empty());
        EXPECT_EQ(driver.IsEnabled(IDC_ESN_LABEL), !esn.empty());
    }

    // Declared before the driver, which is initialised with a reference to it and is destroyed
    // first.
    CMainDlgProbe window;
    CDialogDriver driver{window};
};

// With no payload the second tab is selected, and under it lies the page for invalid messages, not
// an empty ZEB-3 page.
TEST_F(CMainDlgTest, StartsEmptyOnTheInvalidMessagePage) {
    Run("", [&] {
        EXPECT_EQ(window.GetWindowText(), "ZebDecode v3.1.0");
        EXPECT_TRUE(HasApplicationIcon());
        EXPECT_THAT(driver.TabTexts(IDC_RESULT_TABS), ElementsAre("ZEB-1", "ZEB-3 & Up"));
        EXPECT_EQ(window.m_tabCtrl.GetCurSel(), 1);
        EXPECT_THAT(VisiblePages(window), ElementsAre("CIllMsgDlg"));
        EXPECT_EQ(driver.Text(IDC_PAYLOAD), "");
        EXPECT_EQ(driver.FocusedControl(), IDC_PAYLOAD);
        ExpectTimeAndEsn("", "");
        EXPECT_TRUE(driver.SaveScreenshot("main_window_invalid.png"));
    });
}

TEST_F(CMainDlgTest, StartsWithAPayloadDecodedOnThePageOfItsKind) {
    const struct {
        std::string payload;
        const char* page;
        // Picks the reader for the control that proves this kind of decode, since no single
        // control does so for all four payloads.
        std::string (*shown)(const CMainDlg&);
        std::string text;
        std::string zeb1UserData;
        const char* screenshot;
    } cases[] = {
        {kPosition, "CZeb3DecodeDlg", Zeb3Position, "45-30.123N", "0x047a2a", "main_window_zeb3.png"},
        {kBeacon, "CZeb3DecodeDlg", Zeb3Beacon, "07/04/07 13:45:30", "", "main_window_beacon.png"},
        {kStatus, "CBganStatusDlg", BganOnTime, "300", "0x0b2c7dab20b893058c", "main_window_bgan.png"},
        {kNeither, "CIllMsgDlg", Zeb3Position, "0-00.000N", "", "main_window_neither.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payload);
        // A new window for each payload, so the expected texts can't be left over from the case
        // before.
        CMainDlgProbe started;
        started.m_payloadText = c.payload;
        CDialogDriver startedDriver(started);
        startedDriver.RunModal([&] {
            EXPECT_EQ(startedDriver.Text(IDC_PAYLOAD), c.payload);
            // Start and end of the selection: all eighteen digits are selected at start-up, ready
            // to be replaced.
            EXPECT_EQ(startedDriver.Selection(IDC_PAYLOAD), std::make_pair(0, 18));
            EXPECT_THAT(VisiblePages(started), ElementsAre(c.page));
            EXPECT_EQ(c.shown(started), c.text);
            // The ZEB-1 page is filled from the same payload whichever page is on show. For the
            // status message 2E2C7D... the expected text starts 0x0b2c7d...: the first byte 0x2E
            // appears as 0x0B, which is 0x2E shifted right by two bits, and the other eight bytes
            // follow unchanged.
            EXPECT_EQ(Zeb1UserData(started), c.zeb1UserData);
            EXPECT_TRUE(startedDriver.SaveScreenshot(c.screenshot));
        });
    }
}

TEST_F(CMainDlgTest, TypingDecodesOnTheEighteenthDigitAndNotOnTheNineteenth) {
    Run("", [&] {
        // Fills Time, ESN and the beacon page first, so the loop can tell values that are cleared
        // from values that stay.
        PasteOver(Notification("ESN:", kBeacon));
        ExpectTimeAndEsn(kTime, kEsn);
        driver.PressKey(Key::SelectAll);
        // The first digit replaces the selected beacon and already empties Time and ESN. The
        // decoded page is kept through all seventeen digits, because none of these lengths is
        // decoded.
        for (std::size_t typed = 1; typed <= 17; ++typed) {
            SCOPED_TRACE(typed);
            driver.TypeText(IDC_PAYLOAD, kPosition.substr(typed - 1, 1));
            ExpectTimeAndEsn("", "");
            EXPECT_EQ(Zeb3Beacon(window), "07/04/07 13:45:30");
        }
        // The eighteenth digit, the final "A", completes the payload: the position appears and the
        // beacon's date goes.
        driver.TypeText(IDC_PAYLOAD, kPosition.substr(17));
        EXPECT_EQ(Zeb3Position(window), "45-30.123N");
        EXPECT_EQ(Zeb3Beacon(window), "");
        // Nineteen digits are accepted into the box but not decoded, so the position from the
        // first eighteen stays.
        driver.TypeText(IDC_PAYLOAD, "0");
        EXPECT_EQ(driver.Text(IDC_PAYLOAD), kPosition + "0");
        EXPECT_EQ(Zeb3Position(window), "45-30.123N");
        EXPECT_THAT(VisiblePages(window), ElementsAre("CZeb3DecodeDlg"));
    });
}

TEST_F(CMainDlgTest, APastedNotificationLeavesJustItsPayloadInTheBox) {
    // The last case has bare LF line ends, no line end after the payload and an empty ESN line;
    // the serial number then comes from the IMEI line, "42".
    const struct {
        std::string pasted;
        std::string box;
        std::string esn;
    } cases[] = {
        {Notification("ESN:", kStatus), kStatus, kEsn},
        {Notification("IMEI:", kStatus), kStatus, kEsn},
        {Notification("IMEI:", "0x" + kStatus), kStatus, kEsn},
        {"Unix Time: 90\nESN:\nIMEI: 42\nPayload: " + kStatus, kStatus, "42"},
    };
    Run("", [&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.pasted);
            // Brings up the ZEB-3 page first, so the BGAN page expected below can only come from
            // the notification just pasted.
            PasteOver(kBeacon);
            PasteOver(c.pasted);
            EXPECT_EQ(driver.Text(IDC_PAYLOAD), c.box);
            ExpectTimeAndEsn(kTime, c.esn);
            EXPECT_THAT(VisiblePages(window), ElementsAre("CBganStatusDlg"));
            EXPECT_EQ(BganOnTime(window), "300");
        }
        EXPECT_TRUE(driver.SaveScreenshot("main_window_notification.png"));
        // Eighteen characters are never searched: Time and ESN stay.
        PasteOver(kPosition);
        // The "42" is left from the last table entry.
        ExpectTimeAndEsn(kTime, "42");
    });
}

TEST_F(CMainDlgTest, OnlyALowerCasePrefixIsRemovedAndDecoded) {
    const struct {
        std::string pasted;
        const char* page;
    } cases[] = {
        {"0x" + kStatus, "CBganStatusDlg"},
        {"0X" + kStatus, "CZeb3DecodeDlg"},  // the beacon before it stays
    };
    Run("", [&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.pasted);
            PasteOver(kBeacon);
            PasteOver(c.pasted);
            // The second character tells the cases apart. With "0x" the box ends up with the
            // eighteen bare digits; with "0X" it keeps all twenty characters and nothing is
            // decoded.
            const bool decoded = c.pasted[1] == 'x';
            EXPECT_EQ(driver.Text(IDC_PAYLOAD), decoded ? kStatus : c.pasted);
            EXPECT_THAT(VisiblePages(window), ElementsAre(c.page));
            EXPECT_EQ(Zeb3Beacon(window), decoded ? "" : "07/04/07 13:45:30");
        }
    });
}

TEST_F(CMainDlgTest, AZeb3ReportLeavesTheHiddenBganPageAsItWas) {
    Run(kStatus, [&] {
        PasteOver(kPosition);
        EXPECT_THAT(VisiblePages(window), ElementsAre("CZeb3DecodeDlg"));
        // The BGAN page keeps the start payload's value while the ZEB-1 page already follows the
        // new one, so the pages are not refreshed alike.
        EXPECT_EQ(BganOnTime(window), "300");
        EXPECT_EQ(Zeb1UserData(window), "0x047a2a");
        PasteOver(kNeither);
        EXPECT_THAT(VisiblePages(window), ElementsAre("CIllMsgDlg"));
        EXPECT_EQ(BganOnTime(window), "300");
    });
}

TEST_F(CMainDlgTest, TheFirstTabShowsZeb1WhateverTheKindAndTheSecondTheKindReachedMeanwhile) {
    Run(kPosition, [&] {
        driver.ClickTab(IDC_RESULT_TABS, 0);
        EXPECT_THAT(VisiblePages(window), ElementsAre("CZeb1DecodeDlg"));
        EXPECT_TRUE(driver.SaveScreenshot("main_window_zeb1.png"));
        // Decoded while the first tab is selected: the ZEB-1 page stays in front and takes the new
        // values, and the change of kind shows only once the second tab is clicked.
        PasteOver(kStatus);
        EXPECT_THAT(VisiblePages(window), ElementsAre("CZeb1DecodeDlg"));
        EXPECT_EQ(Zeb1UserData(window), "0x0b2c7dab20b893058c");
        driver.ClickTab(IDC_RESULT_TABS, 1);
        EXPECT_THAT(VisiblePages(window), ElementsAre("CBganStatusDlg"));
    });
}

TEST_F(CMainDlgTest, ClearEmptiesOnlyThePayloadBox) {
    Run("", [&] {
        PasteOver(Notification("ESN:", kBeacon));
        driver.Click(IDC_CLEAR);
        EXPECT_EQ(driver.Text(IDC_PAYLOAD), "");
        // An emptied box doesn't clear Time and ESN, but the single character typed below does.
        // The decoded page survives both.
        ExpectTimeAndEsn(kTime, kEsn);
        EXPECT_THAT(VisiblePages(window), ElementsAre("CZeb3DecodeDlg"));
        EXPECT_EQ(Zeb3Beacon(window), "07/04/07 13:45:30");
        driver.TypeText(IDC_PAYLOAD, "1");
        ExpectTimeAndEsn("", "");
        EXPECT_EQ(Zeb3Beacon(window), "07/04/07 13:45:30");
    });
}

TEST_F(CMainDlgTest, ThePayloadBoxSelectsItsWholeTextWheneverItTakesTheFocus) {
    Run(kPosition, [&] {
        EXPECT_EQ(driver.Selection(IDC_PAYLOAD), std::make_pair(0, 18));
        // Collapses the selection to a caret behind the last digit, so the full selection checked
        // later must come from regaining the focus.
        driver.PressKey(Key::End);
        EXPECT_EQ(driver.Selection(IDC_PAYLOAD), std::make_pair(18, 18));
        {
            CDialogDriver page(window.m_zeb3Page);
            page.Click(IDC_BIAS_LATITUDE);
            EXPECT_EQ(page.FocusedControl(), IDC_BIAS_LATITUDE);
        }
        driver.Focus(IDC_PAYLOAD);
        EXPECT_EQ(driver.Selection(IDC_PAYLOAD), std::make_pair(0, 18));
        // So a paste replaces the old payload.
        driver.Paste(IDC_PAYLOAD, kStatus);
        EXPECT_EQ(driver.Text(IDC_PAYLOAD), kStatus);
    });
}

TEST_F(CMainDlgTest, TheSystemMenuEndsWithTheAboutItemThatOpensTheAboutBox) {
    window.aboutScreenshot = "about_box_from_menu.png";
    const int result = Run(kPosition, [&] {
        driver.RightClickFreeArea();
        EXPECT_THAT(driver.PopupMenuItems(),
                    ElementsAre("&Close", "", "&Open...", "Open &folder...", "&About Zeb4Decode..."));
        // A failed ASSERT inside the lambda leaves only the lambda; the result check after the run
        // is still reached.
        ASSERT_TRUE(driver.ChooseMenuItem("&About Zeb4Decode..."));
        EXPECT_THAT(window.aboutTexts, ElementsAre("About Zeb4Decode: ZebDecode v3.1.0"));
        EXPECT_TRUE(driver.IsDialogVisible());
        driver.Focus(IDC_PAYLOAD);
        // Opens the menu by keyboard this time, after the right click above, and closes the
        // program through it.
        driver.PressKey(Key::AltSpace);
        ASSERT_TRUE(driver.ChooseMenuItem("&Close"));
        EXPECT_FALSE(driver.IsDialogVisible());
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(CMainDlgTest, EnterEscapeCloseAndTheCloseBoxEndTheProgram) {
    const struct {
        const char* name;
        // Takes the driver as a parameter because the table is built before any of the loop's
        // drivers exists.
        std::function<void(CDialogDriver&)> act;
        int result;
    } cases[] = {
        {"Enter in the payload box", [](CDialogDriver& d) { d.PressKey(Key::Enter); }, IDOK},
        {"Escape", [](CDialogDriver& d) { d.PressKey(Key::Escape); }, IDCANCEL},
        {"Close button", [](CDialogDriver& d) { d.Click(IDCANCEL); }, IDCANCEL},
        {"close box", [](CDialogDriver& d) { d.CloseWindow(); }, IDCANCEL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CMainDlg closing;
        closing.m_payloadText = kPosition;
        CDialogDriver closingDriver(closing);
        EXPECT_EQ(closingDriver.RunModal([&] {
            // The Enter case depends on this focus, as the key must arrive in the payload box.
            ASSERT_EQ(closingDriver.FocusedControl(), IDC_PAYLOAD);
            c.act(closingDriver);
        }),
                  c.result);
        // The payload member still holds the start text after the dialog has ended, whether by
        // IDOK or IDCANCEL.
        EXPECT_EQ(closing.m_payloadText, kPosition);
    }
}

// The pages lie over the tab control: a click where a page control is drawn
// reaches that control, on whichever page is shown.
TEST_F(CMainDlgTest, APageTakesClicksAndTypingOverTheTabArea) {
    Run(kPosition, [&] {
        CDialogDriver page(window.m_zeb3Page);
        page.ClickThroughWindow(IDC_VALID);
        EXPECT_TRUE(page.IsChecked(IDC_VALID));  // an indicator: the click is undone
        page.ClickThroughWindow(IDC_BIAS_LATITUDE);
        EXPECT_EQ(page.FocusedControl(), IDC_BIAS_LATITUDE);
        page.PressKey(Key::SelectAll);
        page.TypeText(IDC_BIAS_LATITUDE, "1-00.000N");
        page.PressKey(Key::Tab);
        // The adjusted value is the raw latitude less the bias: 45-30.123N minus 1-00.000N gives
        // 44-30.123N. It is read after Tab has moved the focus out of the bias field.
        EXPECT_EQ(window.m_zeb3Page.GetControlText(IDC_ADJUSTED_LATITUDE), "44-30.123N");

        driver.ClickTab(IDC_RESULT_TABS, 0);
        CDialogDriver zeb1(window.m_zeb1Page);
        zeb1.ClickThroughWindow(IDC_USER_DATA);
        EXPECT_EQ(zeb1.FocusedControl(), IDC_USER_DATA);
    });
}

TEST_F(CMainDlgTest, APageShownForTheFirstTimeLeavesTheFocusWhereTheUserTypes) {
    Run("", [&] {
        // Typed rather than pasted, so the page first appears at the eighteenth digit, while the
        // user is still in the box. The Backspace afterwards proves that keys still go there:
        // seventeen digits remain.
        driver.TypeText(IDC_PAYLOAD, kPosition);
        EXPECT_THAT(VisiblePages(window), ElementsAre("CZeb3DecodeDlg"));
        EXPECT_EQ(driver.FocusedControl(), IDC_PAYLOAD);
        driver.PressKey(Key::Backspace);
        EXPECT_EQ(driver.Text(IDC_PAYLOAD), kPosition.substr(0, 17));
    });
}

// Tab runs from the payload box through the tab stops of the page on show
// that can take the focus, and round; the hidden pages are out of reach.
TEST_F(CMainDlgTest, TabMovesThroughThePayloadBoxAndTheVisiblePageOnly) {
    Run(kPosition, [&] {
        CDialogDriver page(window.m_zeb3Page);
        driver.PressKey(Key::Tab);
        EXPECT_EQ(page.FocusedControl(), IDC_BIAS_LATITUDE);
        page.PressKey(Key::BackTab);
        EXPECT_EQ(driver.FocusedControl(), IDC_PAYLOAD);
        driver.PressKey(Key::Tab);
        page.PressKey(Key::Tab);
        EXPECT_EQ(page.FocusedControl(), IDC_BIAS_LONGITUDE);
        page.PressKey(Key::Tab);  // the satellite count of the position report
        EXPECT_EQ(page.FocusedControl(), IDC_SATELLITE_COUNT);
        page.PressKey(Key::Tab);
        EXPECT_EQ(driver.FocusedControl(), IDC_PAYLOAD);
        // Backwards from the payload box wraps to the page's last stop, the reverse of the step
        // just before. The Clear button is not a stop in either direction.
        driver.PressKey(Key::BackTab);
        EXPECT_EQ(page.FocusedControl(), IDC_SATELLITE_COUNT);
        // The hidden report page's edits are out of reach.
        driver.Focus(IDC_PAYLOAD);
        driver.Paste(IDC_PAYLOAD, kNeither);
        EXPECT_THAT(VisiblePages(window), ElementsAre("CIllMsgDlg"));
        // The page for invalid messages offers no stop that can take the focus, so Tab comes
        // straight back to the payload box.
        driver.PressKey(Key::Tab);
        EXPECT_EQ(driver.FocusedControl(), IDC_PAYLOAD);
    });
}

TEST_F(CMainDlgTest, CtrlTabAndCtrlPageKeysSwitchTabsAndShowTheirPages) {
    // The steps run in sequence, each from the tab the previous one left. The run starts on the
    // second of two tabs, so whichever key is pressed, forward or back, it has to bring up the
    // other page.
    const struct {
        Key key;
        const char* page;
    } steps[] = {
        {Key::CtrlTab, "CZeb1DecodeDlg"},
        {Key::CtrlTab, "CBganStatusDlg"},  // round from the last tab to the first
        {Key::CtrlPageDown, "CZeb1DecodeDlg"},
        {Key::CtrlPageUp, "CBganStatusDlg"},
        {Key::CtrlShiftTab, "CZeb1DecodeDlg"},
        {Key::CtrlShiftTab, "CBganStatusDlg"},
    };
    Run(kStatus, [&] {
        for (const auto& step : steps) {
            driver.PressKey(step.key);
            EXPECT_THAT(VisiblePages(window), ElementsAre(step.page));
        }
        EXPECT_EQ(driver.FocusedControl(), IDC_PAYLOAD);
        // Also from inside a page.
        driver.Paste(IDC_PAYLOAD, kPosition);
        // A driver of its own for the page, because the next tab key is pressed while the focus is
        // inside it.
        CDialogDriver page(window.m_zeb3Page);
        driver.PressKey(Key::Tab);
        ASSERT_EQ(page.FocusedControl(), IDC_BIAS_LATITUDE);
        page.PressKey(Key::CtrlTab);
        EXPECT_THAT(VisiblePages(window), ElementsAre("CZeb1DecodeDlg"));
    });
}

// What the screen shows whole: labels about as wide as their box, the
// ZEB-1 page's alarm boxes that are lower than a check square, and the
// start of a long text in a read-only box.
TEST_F(CMainDlgTest, LabelsBoxesAndLongTextsAreDrawnWhole) {
    Run("", [&] {
        PasteOver(Notification("ESN:", "10000003FFFF0FFF00"));  // a report with the battery life
        // The full time text has 31 characters, so only its first ten are compared: the box must
        // show the start of the text, not its end.
        EXPECT_EQ(driver.VisibleText(IDC_TIME).substr(0, 10), "Thu Jan 01");
        CDialogDriver zeb3(window.m_zeb3Page);
        EXPECT_EQ(zeb3.VisibleText(IDC_BATTERY_LIFE_LABEL), "Battery Life");
        EXPECT_EQ(zeb3.VisibleText(IDC_SATELLITES_LABEL), "Number of\nSatellites");
        EXPECT_TRUE(driver.SaveScreenshot("main_window_battery_life.png"));

        driver.ClickTab(IDC_RESULT_TABS, 0);
        CDialogDriver zeb1(window.m_zeb1Page);
        EXPECT_EQ(zeb1.VisibleText(IDC_MIN_INTERVAL_LABEL), "Minimum Interval");
        // Prints the control's id on failure, since both boxes share this one line.
        for (const int box : {IDC_ALARM1_TRIGGERED, IDC_ALARM1_MISSED}) EXPECT_TRUE(zeb1.IsIndicatorWhole(box)) << box;
    });
}

}  // namespace
