#include <gmock/gmock.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "framework/testing/CDialogDriver.h"
#include "framework/StandardIds.h"
#include "geo/CoordinateText.h"
#include "intake/HexText.h"
#include "report/PayloadDecoder.h"
#include "res/ResourceIds.h"
#include "res/ShellIds.h"
#include "res/StringTable.h"
#include "res/Zeb1DecodeIds.h"
#include "res/Zeb3DecodeIds.h"
#include "tests/shell/MainWindowProbe.h"

// A tab as the failure messages show it.
static void PrintTo(const CDialogDriver::AccessibleTab& tab, std::ostream* os) {
    *os << '"' << tab.name << '"' << (tab.selected ? " selected" : "")
        << (tab.focused ? " focused" : "");
}

// The window as an operator uses it, checked on what the screen shows:
// the part of the payload box in view, the page on show, what a screen
// reader is told.
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Key = CDialogDriver::Key;
using Tab = CDialogDriver::AccessibleTab;

const std::string kPosition =
    "113C7BDE2D41C87A2A";                          // ZEB-3 position report, raw latitude 45-30.123N
const std::string kBeacon = "143412702D340E043C";  // ZEB-3 beacon
const std::string kStatus = "2E2C7DAB20B893058C";  // BGAN status message
const std::string kNeither = "0F0000000000000000";  // ZEB-3 type 15: neither

const std::string kLatitudePrompt(StringTable::Load(IDS_LATITUDE_PROMPT));

std::vector<std::string> MessageTexts(const CDialogDriver& driver) {
    std::vector<std::string> texts;
    for (const CDialogDriver::Message& message : driver.Messages()) texts.push_back(message.text);
    return texts;
}

class CMainDlgEverydayUseTest : public ::testing::Test {
protected:
    void SetUp() override { CDialogDriver::EnsureHeadlessApplication(); }

    int Run(const std::string& startText, const std::function<void()>& actions) {
        window.m_payloadText = startText;
        return driver.RunModal(actions);
    }

    // Tabs from the payload box into the bias latitude and types `text` over it.
    void TypeBiasLatitude(CDialogDriver& page, const std::string& text) {
        driver.Focus(IDC_PAYLOAD);
        driver.PressKey(Key::Tab);
        ASSERT_EQ(page.FocusedControl(), IDC_BIAS_LATITUDE);
        page.TypeText(IDC_BIAS_LATITUDE, text);
    }

    std::string Screenshot(const std::string& name) const {
        return ::testing::TempDir() + name + ".png";
    }

    CMainDlgProbe window;
    CDialogDriver driver{window};
};

// ---- The payload box

// Text that wrapped onto a second line scrolled the box down; the box must
// come back to its first line once it holds one line again.
TEST_F(CMainDlgEverydayUseTest, ThePayloadBoxShowsItsTextFromTheFirstLine) {
    const struct {
        const char* name;
        std::function<void(CDialogDriver&)> wrap;
    } cases[] = {
        {"typed 0X and 18 digits",
         [](CDialogDriver& d) { d.TypeText(IDC_PAYLOAD, "0X" + kPosition); }},
        {"pasted notification of a short payload",
         [](CDialogDriver& d) {
             d.Paste(IDC_PAYLOAD,
                     "ESN: 300234010753370\r\nUnix Time: 90\r\nPayload: 12345 6789 abcdef\r\n");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CMainDlgProbe fresh;
        CDialogDriver d(fresh);
        d.RunModal([&] {
            c.wrap(d);
            d.PressKey(Key::SelectAll);
            d.Paste(IDC_PAYLOAD, kBeacon);
            EXPECT_EQ(d.VisibleText(IDC_PAYLOAD), kBeacon);
            d.Click(IDC_CLEAR);
            d.TypeText(IDC_PAYLOAD, kStatus);
            EXPECT_EQ(d.VisibleText(IDC_PAYLOAD), kStatus);
        });
    }
}

// With no other tab stop on show, Tab keeps the focus where it is and never
// types a tab character over the payload.
TEST_F(CMainDlgEverydayUseTest, TabNeverTypesIntoThePayloadBox) {
    const struct {
        const char* name;
        std::string payload;
        bool zeb1Tab;
    } cases[] = {
        {"ZEB-1 tab", kPosition, true},
        {"BGAN page", kStatus, false},
        {"invalid page", kNeither, false},
        {"empty window", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CMainDlgProbe fresh;
        CDialogDriver d(fresh);
        fresh.m_payloadText = c.payload;
        d.RunModal([&] {
            if (c.zeb1Tab) d.ClickTab(IDC_RESULT_TABS, 0);
            for (Key key : {Key::Tab, Key::BackTab}) {
                d.Focus(IDC_PAYLOAD);
                d.PressKey(key);
                EXPECT_EQ(d.Text(IDC_PAYLOAD), c.payload);
                EXPECT_EQ(d.FocusedControl(), IDC_PAYLOAD);
            }
        });
    }
}

TEST_F(CMainDlgEverydayUseTest, AKeyWithAltOrCtrlHeldIsACommandAndNeverText) {
    Run(kPosition, [&] {
        driver.Focus(IDC_PAYLOAD);
        driver.PressKey(Key::SelectAll);
        driver.PressKeys("Alt+C");
        driver.PressKeys("Ctrl+Q");
        EXPECT_EQ(driver.Text(IDC_PAYLOAD), kPosition);
        CDialogDriver page(window.m_zeb3Page);
        TypeBiasLatitude(page, "1-00.000N");
        page.PressKeys("Alt+X");
        EXPECT_EQ(page.Text(IDC_BIAS_LATITUDE), "1-00.000N");
    });
}

// A first click that brings the focus into an edit selects its whole text,
// as a browser's address bar does; a second click places the caret.
TEST_F(CMainDlgEverydayUseTest, AFirstClickIntoAnEditSelectsItsWholeText) {
    Run(kPosition, [&] {
        CDialogDriver page(window.m_zeb3Page);
        page.ClickThroughWindow(IDC_BIAS_LATITUDE);
        EXPECT_EQ(page.Selection(IDC_BIAS_LATITUDE), std::make_pair(0, 9));
        page.ClickThroughWindow(IDC_BIAS_LATITUDE);
        const auto [start, end] = page.Selection(IDC_BIAS_LATITUDE);
        EXPECT_EQ(start, end);

        driver.ClickThroughWindow(IDC_PAYLOAD);
        EXPECT_EQ(driver.Selection(IDC_PAYLOAD), std::make_pair(0, 18));
        driver.ClickThroughWindow(IDC_PAYLOAD);
        const auto [first, last] = driver.Selection(IDC_PAYLOAD);
        EXPECT_EQ(first, last);
        // Typing after the first click replaces the old bias.
        page.ClickThroughWindow(IDC_BIAS_LATITUDE);
        page.TypeText(IDC_BIAS_LATITUDE, "1-00.000N");
        driver.ClickThroughWindow(IDC_PAYLOAD);
        EXPECT_THAT(page.Messages(), IsEmpty());
        EXPECT_EQ(window.m_zeb3Page.GetControlText(IDC_ADJUSTED_LATITUDE), "44-30.123N");
    });
}

// ---- The bias on the ZEB-3 page

// Leaving the page is leaving the edit: the bias is read before the page goes.
TEST_F(CMainDlgEverydayUseTest, ATypedBiasIsReadWhenTheTabIsSwitched) {
    const struct {
        const char* name;
        std::function<void(CDialogDriver&)> away;
        std::function<void(CDialogDriver&)> back;
    } cases[] = {
        {"Ctrl+Tab", [](CDialogDriver& d) { d.PressKey(Key::CtrlTab); },
         [](CDialogDriver& d) { d.PressKey(Key::CtrlTab); }},
        {"clicks on the tabs", [](CDialogDriver& d) { d.ClickTab(IDC_RESULT_TABS, 0); },
         [](CDialogDriver& d) { d.ClickTab(IDC_RESULT_TABS, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CMainDlgProbe fresh;
        CDialogDriver d(fresh);
        fresh.m_payloadText = kPosition;
        d.RunModal([&] {
            CDialogDriver page(fresh.m_zeb3Page);
            d.Focus(IDC_PAYLOAD);
            d.PressKey(Key::Tab);
            page.TypeText(IDC_BIAS_LATITUDE, "1-00.000N");
            c.away(d);
            EXPECT_THAT(VisiblePages(fresh), ElementsAre("CZeb1DecodeDlg"));
            c.back(d);
            EXPECT_THAT(VisiblePages(fresh), ElementsAre("CZeb3DecodeDlg"));
            EXPECT_EQ(page.Text(IDC_BIAS_LATITUDE), "1-00.000N");
            EXPECT_EQ(page.Text(IDC_ADJUSTED_LATITUDE), "44-30.123N");
            EXPECT_THAT(page.Messages(), IsEmpty());
        });
    }
}

// A bad sequence number further down the page prompts on a tab switch, but
// the bias typed before it has read and is kept for the next report.
TEST_F(CMainDlgEverydayUseTest, ABadSequenceNumberDoesNotHoldBackATypedBias) {
    CMainDlgProbe fresh;
    CDialogDriver d(fresh);
    fresh.m_payloadText = kBeacon;
    DecodedMessage expected;
    PayloadDecoder::Decode(*HexTextToPayload(kPosition), 60000, 0, expected);
    d.RunModal([&] {
        CDialogDriver page(fresh.m_zeb3Page);
        page.TypeText(IDC_SEQUENCE_NUMBER, "x");
        const std::string typed = page.Text(IDC_SEQUENCE_NUMBER);
        d.Focus(IDC_PAYLOAD);
        d.PressKey(Key::Tab);
        page.TypeText(IDC_BIAS_LATITUDE, "1-00.000N");
        d.PressKey(Key::CtrlTab);
        EXPECT_EQ(page.Messages().size(), 1u);
        EXPECT_THAT(VisiblePages(fresh), ElementsAre("CZeb3DecodeDlg"));
        EXPECT_EQ(page.FocusedControl(), IDC_SEQUENCE_NUMBER);
        EXPECT_EQ(page.Text(IDC_SEQUENCE_NUMBER), typed);
        EXPECT_EQ(page.Text(IDC_BIAS_LATITUDE), "1-00.000N");
        d.Focus(IDC_PAYLOAD);
        d.Paste(IDC_PAYLOAD, kPosition);
        EXPECT_EQ(page.Text(IDC_BIAS_LATITUDE), "1-00.000N");
        EXPECT_EQ(page.Text(IDC_ADJUSTED_LATITUDE), LatitudeText(expected.zeb3.m_adjustedLatitude));
    });
}

// A bias that does not read keeps the page on show, with the one prompt.
TEST_F(CMainDlgEverydayUseTest, ABadBiasKeepsTheReportPageOnShow) {
    const struct {
        const char* name;
        std::function<void(CDialogDriver&)> away;
    } cases[] = {
        {"Ctrl+Tab", [](CDialogDriver& d) { d.PressKey(Key::CtrlTab); }},
        {"click on ZEB-1", [](CDialogDriver& d) { d.ClickTab(IDC_RESULT_TABS, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CMainDlgProbe fresh;
        CDialogDriver d(fresh);
        fresh.m_payloadText = kPosition;
        d.RunModal([&] {
            CDialogDriver page(fresh.m_zeb3Page);
            d.Focus(IDC_PAYLOAD);
            d.PressKey(Key::Tab);
            page.TypeText(IDC_BIAS_LATITUDE, "north");
            c.away(d);
            // The page's driver, made last, holds the prompts.
            EXPECT_THAT(MessageTexts(page), ElementsAre(kLatitudePrompt));
            EXPECT_THAT(VisiblePages(fresh), ElementsAre("CZeb3DecodeDlg"));
            EXPECT_EQ(page.FocusedControl(), IDC_BIAS_LATITUDE);
            EXPECT_EQ(page.Selection(IDC_BIAS_LATITUDE), std::make_pair(0, 5));
            EXPECT_THAT(d.AccessibleTabs(IDC_RESULT_TABS),
                        ElementsAre(Tab{"ZEB-1", false, false}, Tab{"ZEB-3 & Up", true, false}));
            // Mended, it goes.
            page.TypeText(IDC_BIAS_LATITUDE, "1-00.000N");
            c.away(d);
            EXPECT_THAT(VisiblePages(fresh), ElementsAre("CZeb1DecodeDlg"));
            EXPECT_EQ(page.Messages().size(), 1u);
        });
    }
}

// Enter reads a bias as leaving it does and Escape puts the stored one back;
// the page stays on show. Enter and Escape on the other pages leave them too.
TEST_F(CMainDlgEverydayUseTest, EnterAndEscapeOnAPageKeepItOnShow) {
    Run(kPosition, [&] {
        CDialogDriver page(window.m_zeb3Page);
        TypeBiasLatitude(page, "1-00.000N");
        page.PressKey(Key::Enter);
        EXPECT_THAT(VisiblePages(window), ElementsAre("CZeb3DecodeDlg"));
        EXPECT_EQ(page.Text(IDC_ADJUSTED_LATITUDE), "44-30.123N");
        EXPECT_EQ(page.FocusedControl(), IDC_BIAS_LATITUDE);

        page.PressKey(Key::SelectAll);
        page.TypeText(IDC_BIAS_LATITUDE, "2-00.000N");
        page.PressKey(Key::Escape);
        EXPECT_THAT(VisiblePages(window), ElementsAre("CZeb3DecodeDlg"));
        EXPECT_EQ(page.Text(IDC_BIAS_LATITUDE), "1-00.000N");
        page.PressKey(Key::Tab);
        EXPECT_EQ(page.Text(IDC_ADJUSTED_LATITUDE), "44-30.123N");

        TypeBiasLatitude(page, "x");
        page.PressKey(Key::Enter);
        EXPECT_THAT(MessageTexts(page), ElementsAre(kLatitudePrompt));
        EXPECT_THAT(VisiblePages(window), ElementsAre("CZeb3DecodeDlg"));
        EXPECT_EQ(page.FocusedControl(), IDC_BIAS_LATITUDE);
        EXPECT_EQ(page.Selection(IDC_BIAS_LATITUDE), std::make_pair(0, 1));
        page.PressKey(Key::Escape);
        EXPECT_EQ(page.Text(IDC_BIAS_LATITUDE), "1-00.000N");

        driver.ClickTab(IDC_RESULT_TABS, 0);
        CDialogDriver zeb1(window.m_zeb1Page);
        for (Key key : {Key::Enter, Key::Escape}) {
            zeb1.Click(IDC_USER_DATA);
            zeb1.PressKey(key);
            EXPECT_THAT(VisiblePages(window), ElementsAre("CZeb1DecodeDlg"));
        }
        EXPECT_TRUE(driver.IsDialogVisible());
    });
}

// ---- Drops, drawing and screen readers

TEST_F(CMainDlgEverydayUseTest, ADroppedLinkThatIsNoLocalFileIsRefused) {
    Run(kPosition, [&] {
        driver.DropLinks(IDC_PAYLOAD, {"http://host/x.sbd"});
        EXPECT_EQ(driver.Text(IDC_PAYLOAD), kPosition);
        EXPECT_THAT(MessageTexts(driver),
                    ElementsAre(std::string(StringTable::Load(IDS_ONLY_LOCAL_FILES))));
    });
}

TEST_F(CMainDlgEverydayUseTest, NoFrameLineRunsThroughTheValidBox) {
    Run(kPosition, [&] {
        CDialogDriver page(window.m_zeb3Page);
        EXPECT_FALSE(page.IsCrossedByLine(IDC_VALID));
        EXPECT_TRUE(driver.SaveScreenshot(Screenshot("zeb3_page_position_report")));
    });
}

// The payload box's usual state is all selected: the marks show over it, and
// the selection stays.
TEST_F(CMainDlgEverydayUseTest, DigitMarksShowOverTheSelection) {
    Run(kPosition, [&] {
        driver.Focus(IDC_PAYLOAD);
        ASSERT_EQ(driver.Selection(IDC_PAYLOAD), std::make_pair(0, 18));
        CDialogDriver page(window.m_zeb3Page);
        page.RestPointerOn(IDC_VALID);
        ASSERT_THAT(driver.HighlightedRanges(IDC_PAYLOAD), ElementsAre(std::make_pair(6, 7)));
        EXPECT_TRUE(driver.ShowsMarkColour(IDC_PAYLOAD, 6, 7));
        EXPECT_FALSE(driver.ShowsMarkColour(IDC_PAYLOAD, 0, 5));
        EXPECT_FALSE(driver.ShowsMarkColour(IDC_PAYLOAD, 8, 18));
        EXPECT_EQ(driver.Selection(IDC_PAYLOAD), std::make_pair(0, 18));
        page.RestPointerOn(IDC_RAW_LATITUDE);
        EXPECT_TRUE(driver.SaveScreenshot(Screenshot("main_window_marks_over_selection")));
    });
}

TEST_F(CMainDlgEverydayUseTest, AScreenReaderIsToldWhichTabIsOnShow) {
    Run(kPosition, [&] {
        driver.Focus(IDC_PAYLOAD);
        EXPECT_EQ(driver.AccessibleTabListName(IDC_RESULT_TABS), "Result");
        EXPECT_THAT(driver.AccessibleTabs(IDC_RESULT_TABS),
                    ElementsAre(Tab{"ZEB-1", false, false}, Tab{"ZEB-3 & Up", true, false}));
        driver.PressKey(Key::CtrlTab);
        EXPECT_THAT(driver.AccessibleTabs(IDC_RESULT_TABS),
                    ElementsAre(Tab{"ZEB-1", true, false}, Tab{"ZEB-3 & Up", false, false}));
        EXPECT_EQ(driver.AccessibleTabListName(IDC_RESULT_TABS), "Result");
        const struct {
            const CDialog& page;
            const char* name;
        } pages[] = {
            {window.m_zeb1Page, "ZEB-1"},
            {window.m_zeb3Page, "ZEB-3 & Up"},
            {window.m_bganPage, "ZEB-3 & Up"},
            {window.m_invalidPage, "ZEB-3 & Up"},
        };
        for (const auto& [page, name] : pages) {
            CDialogDriver pageDriver(const_cast<CDialog&>(page));
            EXPECT_EQ(pageDriver.AccessibleDialogName(), name) << page.GetRuntimeClassName();
        }
    });
}

// Pictures of every page, to look at.
TEST_F(CMainDlgEverydayUseTest, EveryPageIsPictured) {
    Run(kPosition, [&] {
        EXPECT_TRUE(driver.SaveScreenshot(Screenshot("page_zeb3")));
        driver.PressKey(Key::CtrlTab);
        EXPECT_TRUE(driver.SaveScreenshot(Screenshot("page_zeb1")));
        driver.PressKey(Key::CtrlTab);
        driver.PressKey(Key::SelectAll);
        driver.Paste(IDC_PAYLOAD, kStatus);
        EXPECT_THAT(VisiblePages(window), ElementsAre("CBganStatusDlg"));
        EXPECT_TRUE(driver.SaveScreenshot(Screenshot("page_bgan")));
        driver.PressKey(Key::SelectAll);
        driver.Paste(IDC_PAYLOAD, kNeither);
        EXPECT_THAT(VisiblePages(window), ElementsAre("CIllMsgDlg"));
        EXPECT_TRUE(driver.SaveScreenshot(Screenshot("page_invalid")));
    });
}

}  // namespace
