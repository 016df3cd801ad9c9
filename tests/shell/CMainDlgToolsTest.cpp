// What the main window offers beyond decoding as typed: where a value comes
// from, drag and drop, and copying the decoded message.
#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "framework/testing/CDialogDriver.h"
#include "res/ShellIds.h"
#include "res/BganStatusIds.h"
#include "res/Zeb1DecodeIds.h"
#include "res/Zeb3DecodeIds.h"
#include "tests/cli/CliProcess.h"
#include "tests/cli/TempDirectory.h"
#include "tests/shell/MainWindowProbe.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using Key = CDialogDriver::Key;

const std::string kPosition = "113C7BDE2D41C87A2A";  // ZEB-3 position report, 45-30.123N 122-15.456W
const std::string kBeacon = "143412702D340E043C";    // ZEB-3 beacon
const std::string kStatus = "2E2C7DAB20B893058C";    // BGAN status message

const std::string kNotification =
    "From: sbdservice\r\nIMEI: 300234010753370\r\nUnix Time: 90\r\nPayload: " + kBeacon + "\r\n";

std::string Bytes(const std::string& digits) {
    std::string bytes;
    for (std::size_t at = 0; at + 1 < digits.size(); at += 2)
        bytes += static_cast<char>(std::stoi(digits.substr(at, 2), nullptr, 16));
    return bytes;
}

class CMainDlgToolsTest : public ::testing::Test {
protected:
    void SetUp() override { CDialogDriver::EnsureHeadlessApplication(); }

    int Run(const std::string& startText, const std::function<void()>& actions) {
        window.m_payloadText = startText;
        return driver.RunModal(actions);
    }

    std::string Screenshot(const std::string& name) const {
        return ::testing::TempDir() + name + ".png";
    }

    CMainDlgProbe window;
    CDialogDriver driver{window};
};

// ---- Where each value comes from

TEST_F(CMainDlgToolsTest, ATooltipMarksThePayloadDigitsItsBitsLieIn) {
    Run(kPosition, [&] {
        driver.PressKey(Key::End);  // the selection would hide the marks
        CDialogDriver page(window.m_zeb3Page);
        page.RestPointerOn(IDC_VALID);
        EXPECT_EQ(page.ShownToolTip(), "Byte 3, bit 7: 1");
        EXPECT_THAT(driver.HighlightedRanges(IDC_PAYLOAD), ElementsAre(Pair(6, 7)));

        // Straight on to the next control: the marks follow the tooltip.
        page.RestPointerOn(IDC_RAW_LATITUDE);
        EXPECT_THAT(page.ShownToolTip(), ::testing::HasSubstr("Byte 4, bits 0-6: 0x2D"));
        EXPECT_THAT(driver.HighlightedRanges(IDC_PAYLOAD), ElementsAre(Pair(3, 10), Pair(17, 18)));
        EXPECT_TRUE(driver.SaveScreenshot(Screenshot("main_window_tooltip_marks")));

        page.MovePointerOff(IDC_RAW_LATITUDE);
        EXPECT_THAT(driver.HighlightedRanges(IDC_PAYLOAD), IsEmpty());
    });
}

TEST_F(CMainDlgToolsTest, TheZeb1PageAndTheBganPageMarkTheirBitsToo) {
    Run(kStatus, [&] {
        CDialogDriver bgan(window.m_bganPage);
        bgan.RestPointerOn(IDC_ARM_ON_TIME);
        EXPECT_FALSE(bgan.ShownToolTip().empty());
        EXPECT_THAT(driver.HighlightedRanges(IDC_PAYLOAD), ::testing::Not(IsEmpty()));
        bgan.MovePointerOff(IDC_ARM_ON_TIME);

        driver.ClickTab(IDC_RESULT_TABS, 0);
        CDialogDriver zeb1(window.m_zeb1Page);
        zeb1.RestPointerOn(IDC_USER_DATA);  // status messages read as ZEB-1 user data
        EXPECT_FALSE(zeb1.ShownToolTip().empty());
        EXPECT_THAT(driver.HighlightedRanges(IDC_PAYLOAD), ::testing::Not(IsEmpty()));
        zeb1.MovePointerOff(IDC_USER_DATA);
    });
}

TEST_F(CMainDlgToolsTest, NoTooltipAndNoMarksForADisabledControlOrBeforeADecode) {
    Run("", [&] {
        CDialogDriver page(window.m_zeb1Page);
        driver.ClickTab(IDC_RESULT_TABS, 0);
        page.RestPointerOn(IDC_ZEB1_LATITUDE);
        EXPECT_EQ(window.m_zeb1Page.GetControlToolTip(IDC_ZEB1_LATITUDE), "");
        EXPECT_THAT(driver.HighlightedRanges(IDC_PAYLOAD), IsEmpty());
    });
    Run(kPosition, [&] {
        CDialogDriver page(window.m_zeb3Page);
        page.RestPointerOn(IDC_TAMPER);  // a BIT flag: disabled for a position report
        EXPECT_EQ(window.m_zeb3Page.GetControlToolTip(IDC_TAMPER), "");
        EXPECT_THAT(driver.HighlightedRanges(IDC_PAYLOAD), IsEmpty());
    });
}

// The pages keep the last payload while the box is edited toward the next,
// whose digits no longer stand where the marks would go.
TEST_F(CMainDlgToolsTest, MarksGoWithAnyChangeOfThePayloadBox) {
    Run(kPosition, [&] {
        CDialogDriver page(window.m_zeb3Page);
        page.RestPointerOn(IDC_VALID);
        ASSERT_THAT(driver.HighlightedRanges(IDC_PAYLOAD), ::testing::Not(IsEmpty()));
        driver.Focus(IDC_PAYLOAD);
        driver.PressKey(Key::End);
        driver.PressKey(Key::Backspace);
        EXPECT_THAT(driver.HighlightedRanges(IDC_PAYLOAD), IsEmpty());

        page.MovePointerOff(IDC_VALID);
        page.RestPointerOn(IDC_VALID);
        EXPECT_EQ(page.ShownToolTip(), "Byte 3, bit 7: 1");  // still the shown report's
        EXPECT_THAT(driver.HighlightedRanges(IDC_PAYLOAD), IsEmpty());
    });
}

// ---- Drag and drop

TEST_F(CMainDlgToolsTest, ADroppedFileOfAnyNameIsDecodedAsTyped) {
    const TempDirectory files;
    const std::string file = files.WriteFile("message.bin", Bytes(kBeacon));
    Run(kPosition, [&] {
        driver.DropFiles(IDC_RESULT_TABS, {file});
        EXPECT_EQ(driver.Text(IDC_PAYLOAD), kBeacon);
        EXPECT_EQ(window.m_zeb3Page.GetControlText(IDC_DATE_TIME), "07/04/07 13:45:30");
        EXPECT_THAT(driver.Messages(), IsEmpty());
    });
}

TEST_F(CMainDlgToolsTest, AnAttachmentFileOfTheWrongSizeChangesNothing) {
    const TempDirectory files;
    const std::string tenBytes = files.WriteFile("ten.sbd", Bytes(kBeacon) + "X");
    Run(kPosition, [&] {
        driver.DropFiles(IDC_PAYLOAD, {tenBytes});
        EXPECT_THAT(driver.Messages(), ElementsAre(::testing::Field(
                                           &CDialogDriver::Message::text,
                                           "File \"" + tenBytes + "\" has incorrect size.")));
        EXPECT_EQ(driver.Text(IDC_PAYLOAD), kPosition);
        EXPECT_EQ(window.m_zeb3Page.GetControlText(IDC_RAW_LATITUDE), "45-30.123N");
        EXPECT_EQ(window.MessageList(), nullptr);
    });
}

TEST_F(CMainDlgToolsTest, DroppedTextIsPastedIntoThePayloadBoxWhereverItLands) {
    Run(kPosition, [&] {
        driver.Focus(IDC_CLEAR);
        driver.DropText(IDC_RESULT_TABS, kNotification);
        EXPECT_EQ(driver.Text(IDC_PAYLOAD), kBeacon);
        EXPECT_EQ(driver.Text(IDC_ESN), "300234010753370");
        EXPECT_EQ(driver.Text(IDC_TIME), "Thu Jan 01 00:01:30 1970 - (90)");

        // As a paste, a drop replaces the selection, and the box selects its
        // whole text as it takes the focus.
        driver.Focus(IDC_CLEAR);
        driver.DropText(IDC_PAYLOAD, "0x" + kStatus);
        EXPECT_EQ(driver.Text(IDC_PAYLOAD), kStatus);
        EXPECT_THAT(VisiblePages(window), ElementsAre("CBganStatusDlg"));
    });
}

// ---- The page on show

// The value of the "page" key of the command-line decoder's JSON line.
std::string PageKey(const std::string& jsonLine) {
    const std::string key = "\"page\":\"";
    const std::size_t start = jsonLine.find(key);
    if (start == std::string::npos) return "no page key in: " + jsonLine;
    const std::size_t valueStart = start + key.size();
    return jsonLine.substr(valueStart, jsonLine.find('"', valueStart) - valueStart);
}

// The window and the command-line decoder choose the page by the same rule:
// under "ZEB-3 & Up" the window shows the page the decoder's JSON names,
// also as one payload follows another of a different kind.
TEST_F(CMainDlgToolsTest, ThePageOnShowIsThePageTheCommandLineDecoderNames) {
    const std::map<std::string, std::string> pageClasses = {
        {"zeb3", "CZeb3DecodeDlg"}, {"bgan", "CBganStatusDlg"}, {"invalid", "CIllMsgDlg"}};
    const std::string payloads[] = {kPosition,          kStatus,
                                    kBeacon,            "0E0000000000000000",
                                    "0F0000000000000000", "130000000000000000",
                                    kStatus,            "1F0000000000000000",
                                    "FFFFFFFFFFFFFFFFFF", kPosition};
    Run("", [&] {
        for (const std::string& payload : payloads) {
            SCOPED_TRACE(payload);
            driver.ReplaceText(IDC_PAYLOAD, payload);
            const CliRun cli = RunCli({"--json", payload});
            ASSERT_EQ(cli.exitStatus, 0) << cli.err;
            const std::string page = PageKey(cli.out);
            ASSERT_TRUE(pageClasses.contains(page)) << page;
            EXPECT_THAT(VisiblePages(window), ElementsAre(pageClasses.at(page)));
        }
    });
}

// ---- Copying the decoded message

TEST_F(CMainDlgToolsTest, CtrlShiftCCopiesTheCommandLineDecodersReport) {
    Run(kPosition, [&] {
        CDialogDriver page(window.m_zeb3Page);
        page.ReplaceText(IDC_BIAS_LATITUDE, "45-00.000N");
        page.PressKey(Key::Tab);
        page.PressKey(Key::CtrlShiftC);
        const CliRun cli = RunCli({"--bias-lat", "45-00.000N", kPosition});
        ASSERT_EQ(cli.exitStatus, 0) << cli.err;
        EXPECT_EQ(driver.ClipboardText(), cli.out);
    });
}

// The window names its input by the payload, as the command-line decoder
// does for the payload's digits; everything after that first line is what it
// prints for the same notification.
TEST_F(CMainDlgToolsTest, ACopiedNotificationCarriesItsTimeAndEsn) {
    Run("", [&] {
        driver.Paste(IDC_PAYLOAD, kNotification);
        driver.PressKey(Key::CtrlShiftC);
        const CliRun digits = RunCli({kBeacon});
        const CliRun notification = RunCli({"-"}, kNotification);
        ASSERT_EQ(notification.exitStatus, 0) << notification.err;
        const std::string firstLine = digits.out.substr(0, digits.out.find('\n'));
        const std::string rest = notification.out.substr(notification.out.find('\n'));
        EXPECT_EQ(driver.ClipboardText(), firstLine + rest);
    });
}

TEST_F(CMainDlgToolsTest, NothingIsCopiedBeforeAPayloadIsDecoded) {
    Run("", [&] {
        driver.Paste(IDC_PAYLOAD, "not yet");
        driver.PressKey(Key::CtrlShiftC);
        EXPECT_EQ(driver.ClipboardText(), "not yet");
    });
}

}  // namespace
