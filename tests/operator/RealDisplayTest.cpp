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
#include "tests/operator/VirtualDisplay.h"

namespace {

using namespace std::chrono_literals;

VirtualDisplay* g_display = nullptr;
bool g_haveXdotool = false;

const std::string kPosition = "113C7BDE2D41C87A2A";
const std::string kBeacon = "143412702D340E043C";


// Runs a program to its end while the window keeps handling events, as it
// would while the operator types; false when it fails or takes 20 seconds.
bool RunWhileServing(const std::vector<std::string>& arguments, CDialogDriver& driver) {
    const pid_t pid = StartProgram(arguments);
    if (pid < 0) return false;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    int status = 0;
    while (!HasEnded(pid, status)) {
        driver.ProcessEvents();
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            (void)RunWhileServing({"true"}, driver);
            return false;
        }
    }
    driver.ProcessEvents();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool Xdotool(CDialogDriver& driver, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    return RunWhileServing(arguments, driver);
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
        if (g_display == nullptr || g_display->Name().empty())
            GTEST_SKIP() << "no X server: " << (g_display ? g_display->Failure() : "not started");
        if (!g_haveXdotool) GTEST_SKIP() << "xdotool is not installed (Debian package xdotool)";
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
    std::unique_ptr<VirtualDisplay> display;
    if (std::getenv("ZEB_NO_XVFB") == nullptr) display = std::make_unique<VirtualDisplay>();
    g_display = display.get();
    g_haveXdotool = std::system("command -v xdotool > /dev/null 2>&1") == 0;
    if (display && !display->Name().empty()) {
        setenv("DISPLAY", display->Name().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    } else {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    int result = 0;
    {
        const CDialogDriver::HeadlessApplication application(argv[0]);
        result = RUN_ALL_TESTS();
    }
    return result;
}
