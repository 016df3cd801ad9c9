// The message list beside the main window on a real X server of a given
// size (Xvfb), with or without a window manager (openbox), as an operator
// meets it: the two windows placed so that neither hides the other, a
// picture of the whole screen, F6 between them with real keys, and the
// program started with a folder. Skipped, saying why, where Xvfb, xdotool or
// the window manager cannot run.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/testing/CDialogDriver.h"
#include "mail/MailLayer.h"
#include "res/MessageListIds.h"
#include "res/ShellIds.h"
#include "shell/CMainDlg.h"
#include "shell/CMessageListDlg.h"
#include "tests/operator/DisplaySession.h"

namespace {

using namespace std::chrono_literals;
using Box = CDialogDriver::Box;

DisplaySession* g_session = nullptr;
std::string g_screen;
std::string g_manager;     // "" or "openbox"


void Settle(CDialogDriver& driver, int rounds = 40) {
    for (int round = 0; round < rounds; ++round) {
        driver.ProcessEvents();
        usleep(5000);
    }
}

bool Overlap(const Box& a, const Box& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Inside(const Box& inner, const Box& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

std::string Describe(const Box& box) {
    return std::to_string(box.width) + "x" + std::to_string(box.height) + "+" + std::to_string(box.x) + "+" +
           std::to_string(box.y);
}

class ListDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string why = g_session->SkipReason(); !why.empty()) GTEST_SKIP() << why;
    }

    static std::string PictureName() {
        return "list_display_" + g_screen + (g_manager.empty() ? "" : "_" + g_manager) + ".png";
    }
};

// The list opened from the command line's folder: where the screen has room
// for both windows neither hides the other, and both lie on the screen.
TEST_F(ListDisplayTest, TheListOpensBesideTheMainWindowAndNeitherHidesTheOther) {
    CMainDlg window;
    window.m_listInputs = {ZEB_EXAMPLES_DIR};
    CDialogDriver driver(window);
    driver.RunModal([&] {
        Settle(driver);
        CMessageListDlg* list = window.MessageList();
        ASSERT_NE(list, nullptr);
        CDialogDriver shown(*list);
        for (int round = 0; round < 200 && (list->IsReading() || !shown.IsDialogVisible()); ++round) Settle(driver, 1);
        // The window manager frames the windows, and they are placed again,
        // within a second or two on a busy machine.
        const Box screen = CDialogDriver::ScreenBox();
        for (int round = 0; round < 40; ++round) {
            Settle(driver, 20);
            const Box main = driver.ScreenFrame();
            const Box beside = shown.ScreenFrame();
            if (round >= 5 && Inside(main, screen) && Inside(beside, screen) && !Overlap(main, beside)) break;
        }
        const Box main = driver.ScreenFrame();
        const Box beside = shown.ScreenFrame();
        RecordProperty("main", Describe(main));
        RecordProperty("list", Describe(beside));
        EXPECT_TRUE(CDialogDriver::SaveScreenPicture(PictureName()));
        EXPECT_TRUE(Inside(main, screen)) << Describe(main) << " on " << Describe(screen);
        EXPECT_TRUE(Inside(beside, screen)) << Describe(beside) << " on " << Describe(screen);
        EXPECT_FALSE(Overlap(main, beside)) << "main " << Describe(main) << ", list " << Describe(beside);
        EXPECT_GE(beside.width, 470) << "the list keeps its least size";

        // F6 takes the keyboard to the list and back, with or without a
        // window manager to switch windows.
        driver.Focus(IDC_PAYLOAD);
        Settle(driver);
        ASSERT_TRUE(RunWhileServing({"xdotool", "key", "--clearmodifiers", "F6"}, &driver));
        Settle(driver);
        EXPECT_TRUE(shown.IsActiveWindow());
        EXPECT_NE(shown.FocusedControl(), -1) << "the focus is on a control of the list";
        ASSERT_TRUE(RunWhileServing({"xdotool", "key", "--clearmodifiers", "F6"}, &driver));
        Settle(driver);
        EXPECT_TRUE(driver.IsActiveWindow());
        EXPECT_EQ(driver.FocusedControl(), IDC_PAYLOAD);
    });
}

// `Zeb4Decode examples` as an operator types it: the list's window comes up
// beside the main window, which then closes on Escape.
TEST_F(ListDisplayTest, TheProgramStartedWithAFolderShowsTheList) {
    const pid_t program = StartProgram({ZEB_PROGRAM_PATH, ZEB_EXAMPLES_DIR});
    ASSERT_GT(program, 0);
    const bool listed = RunWhileServing({"xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                         std::to_string(program), "--name", "Messages - Zeb4Decode"},
                                        nullptr);
    EXPECT_TRUE(listed) << "the list's window did not appear";
    EXPECT_TRUE(RunWhileServing({"xdotool", "search", "--sync", "--onlyvisible", "--pid", std::to_string(program),
                                 "--name", "^ZebDecode", "windowactivate", "--sync"},
                                nullptr) ||
                RunWhileServing({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(program), "--name",
                                 "^ZebDecode", "windowfocus"},
                                nullptr));
    usleep(200000);
    EXPECT_TRUE(RunWhileServing({"xdotool", "key", "--clearmodifiers", "Escape"}, nullptr));
    int status = -1;
    bool ended = false;
    for (int round = 0; round < 400 && !(ended = HasEnded(program, status)); ++round) usleep(10000);
    if (!ended) {
        kill(program, SIGKILL);
        waitpid(program, &status, 0);
    }
    EXPECT_TRUE(ended) << "the program did not end on Escape";
    // A sanitized build's report at the end (a leak) is a failed exit.
    EXPECT_TRUE(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "exit status " << status;
}

}  // namespace

// The X server, and the window manager asked for, must run before the
// window system starts on them. Arguments: --screen=WIDTHxHEIGHT and
// --manager=openbox.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    g_screen = "1366x768";
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.starts_with("--screen=")) g_screen = argument.substr(9);
        if (argument.starts_with("--manager=")) g_manager = argument.substr(10);
    }
    // The examples' mails read as the program reads them.
    MailLayer::Register();
    DisplaySession session(g_screen + "x24", g_manager);
    g_session = &session;
    return session.RunTests(argv[0]);
}
