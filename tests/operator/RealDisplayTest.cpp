// A few of the README's promises, once, on a real X server with real key
// events: Xvfb started and stopped here, keys typed with xdotool. Skipped,
// saying why, where Xvfb or xdotool cannot run. The offscreen platform of the
// other window tests hides focus and font behaviour that a display has.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/testing/CDialogDriver.h"
#include "framework/Clipboard.h"
#include "framework/testing/OperatorHands.h"
#include "res/ShellIds.h"
#include "res/Zeb3DecodeIds.h"
#include "shell/CMainDlg.h"
#include "tests/operator/DisplaySession.h"

namespace {

using namespace std::chrono_literals;

DisplaySession* g_session = nullptr;

const std::string kPosition = "113C7BDE2D41C87A2A";
const std::string kBeacon = "143412702D340E043C";



bool Xdotool(CDialogDriver& driver, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    return RunWhileServing(arguments, &driver);
}

// Ends the program a failed test leaves running.
struct ProgramGuard {
    mutable pid_t pid;
    ~ProgramGuard() {
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
    }
};

class RealDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string why = g_session->SkipReason(); !why.empty()) GTEST_SKIP() << why;
    }

    // Lets the window system settle after real events: the X server's
    // replies come in over a socket, not at once.
    static void Settle(CDialogDriver& driver) {
        for (int round = 0; round < 20; ++round) {
            driver.ProcessEvents();
            usleep(5000);
        }
    }
};

// The program as an operator starts it: the window comes up with the payload
// decoded and the payload box focused, so Ctrl+Shift+C copies its report
// and Escape closes it.
TEST_F(RealDisplayTest, ProgramStartsWithAPayloadCopiesItsReportAndClosesOnEscape) {
    // No window of this process shows, so none takes the focus from the
    // program's; the driver reads the X clipboard and runs the event loop.
    CMainDlg reader;
    CDialogDriver driver(reader);
    {
        Clipboard::SetText("");
        const pid_t program = StartProgram({ZEB_PROGRAM_PATH, kPosition});
        ASSERT_GT(program, 0);
        const ProgramGuard guard{program};
        ASSERT_TRUE(Xdotool(driver, {"search", "--sync", "--onlyvisible", "--pid", std::to_string(program),
                                     "ZebDecode", "windowfocus", "--sync"}))
            << "the program's window did not appear";
        Settle(driver);
        ASSERT_TRUE(Xdotool(driver, {"key", "--clearmodifiers", "ctrl+shift+c"}));
        Settle(driver);
        const std::string report = driver.ClipboardText();
        EXPECT_NE(report.find("Payload: " + kPosition), std::string::npos) << report;
        EXPECT_NE(report.find("45-30.123N"), std::string::npos) << report;
        ASSERT_TRUE(Xdotool(driver, {"key", "--clearmodifiers", "Escape"}));
        int status = -1;
        bool ended = false;
        for (int round = 0; round < 100 && !(ended = HasEnded(program, status)); ++round) Settle(driver);
        ASSERT_TRUE(ended) << "the window did not close on Escape";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the program ended with status " << status;
        guard.pid = -1;
    }
}

// This process's own window, typed into with real key events.
TEST_F(RealDisplayTest, TypingPastingAndTabbingWithRealKeys) {
    CMainDlg window;
    CDialogDriver driver(window);
    driver.RunModal([&] {
        ASSERT_TRUE(Xdotool(driver, {"search", "--sync", "--onlyvisible", "--pid", std::to_string(getpid()),
                                     "--name", "ZebDecode", "windowfocus", "--sync"}));
        Settle(driver);
        EXPECT_EQ(driver.FocusedControl(), IDC_PAYLOAD);

        // Type a payload: it decodes on the 18th digit.
        ASSERT_TRUE(Xdotool(driver, {"type", "--delay", "5", kBeacon}));
        Settle(driver);
        EXPECT_EQ(driver.Text(IDC_PAYLOAD), kBeacon);
        EXPECT_EQ(window.m_zeb3Page.GetControlText(IDC_DATE_TIME), "07/04/07 13:45:30");

        // Paste a notification over it: the box keeps the payload, Time and ESN fill.
        Clipboard::SetText("From: sbdservice\r\nIMEI: 300234010753370\r\nUnix Time: 90\r\nPayload: " + kPosition +
                           "\r\n");
        ASSERT_TRUE(Xdotool(driver, {"key", "--clearmodifiers", "ctrl+a", "ctrl+v"}));
        Settle(driver);
        EXPECT_EQ(driver.Text(IDC_PAYLOAD), kPosition);
        EXPECT_EQ(driver.Text(IDC_ESN), "300234010753370");
        EXPECT_EQ(window.m_zeb3Page.GetControlText(IDC_RAW_LATITUDE), "45-30.123N");

        // Tab around: payload box, bias latitude, bias longitude, and back
        // with Shift+Tab.
        CDialogDriver page(window.m_zeb3Page);
        const OperatorHands hands(window);
        const struct {
            const char* key;
            CDialogDriver* owner;
            int control;
        } steps[] = {{"Tab", &page, IDC_BIAS_LATITUDE},
                     {"Tab", &page, IDC_BIAS_LONGITUDE},
                     {"shift+Tab", &page, IDC_BIAS_LATITUDE},
                     {"shift+Tab", &driver, IDC_PAYLOAD}};
        for (const auto& step : steps) {
            ASSERT_TRUE(Xdotool(driver, {"key", "--clearmodifiers", step.key}));
            Settle(driver);
            EXPECT_EQ(step.owner->FocusedControl(), step.control)
                << step.key << ": the focus is on " << hands.FocusDescription();
        }
        EXPECT_EQ(driver.Text(IDC_PAYLOAD), kPosition);
        EXPECT_EQ(window.m_zeb3Page.GetControlText(IDC_BIAS_LATITUDE), "0-00.000N");

        // Ctrl+Shift+C copies the report of the shown message.
        ASSERT_TRUE(Xdotool(driver, {"key", "--clearmodifiers", "ctrl+shift+c"}));
        Settle(driver);
        const std::string report = driver.ClipboardText();
        EXPECT_NE(report.find("Payload: " + kPosition), std::string::npos) << report;
        EXPECT_NE(report.find("ESN:     300234010753370"), std::string::npos) << report;
    });
}

}  // namespace

// The X server must run before the window system starts on it.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    DisplaySession session("1024x768x24", "");
    g_session = &session;
    return session.RunTests(argv[0]);
}
