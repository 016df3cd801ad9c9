/*
 * Runs the whole program in a headless session and checks what a user would meet, from message
 * boxes to the open window and its list. RecordingApp stands in for the real main loop: RunWith
 * collects the boxes, and its RunMainWindow notes the window, copies what it shows and then closes
 * it. Boxes and window go into one vector, so their order can be checked as well as their texts.
 * The F1 test skips Run and drives a window directly.
 */
#include <gmock/gmock.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <string>
#include <vector>

#include "app/CZebDecodeApp.h"
#include "framework/testing/CDialogDriver.h"
#include "framework/MessageBox.h"
#include "res/MessageListIds.h"
#include "res/ShellIds.h"
#include "shell/CMessageListDlg.h"
#include "tests/cli/TempDirectory.h"
#include "tests/shell/MainWindowProbe.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Key = CDialogDriver::Key;

const std::string kProgram = "/usr/bin/Zeb4Decode";
// The nine bytes of the beacon files below as hex digits, so a file and a typed payload can be
// expected to fill the box alike.
const std::string kBeacon = "143412702D340E043C";

// The program as started from a shell: each message box, and then the
// window as it opens, in the order the user meets them.
class RecordingApp : public CZebDecodeApp {
public:
    int RunWith(std::vector<std::string> arguments) {
        // The lambda holds `this`, so the sink before it is put back after Run; otherwise a later
        // box would be written into an app that no longer exists.
        const MessageBoxSink previous = SetMessageBoxSink(
            [this](const std::string& text, const std::string& caption) { seen.push_back(caption + ": " + text); });
        // The pointers lead into `arguments`, this call's own copy, whose strings stay alive and
        // unchanged in place until Run has returned.
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        const int exitCode = Run(static_cast<int>(argv.size()), argv.data());
        SetMessageBoxSink(previous);
        return exitCode;
    }

    std::vector<std::string> seen;
    std::string payloadBox;
    std::vector<std::string> pages;
    // The first cell of each row of the message list, once it has read all.
    std::vector<std::string> listed;

protected:
    void RunMainWindow(CMainDlg& mainWindow) override {
        // Noted before anything is driven, so a box that came up before the window stands ahead of
        // this entry in `seen`.
        seen.push_back("window");
        CDialogDriver driver(mainWindow);
        driver.RunModal([&] {
            payloadBox = driver.Text(IDC_PAYLOAD);
            pages = VisiblePages(mainWindow);
            if (CMessageListDlg* list = mainWindow.MessageList()) ReadList(driver, *list);
            // Reading the list may have left the focus elsewhere; Escape has to reach the main
            // window, as it is what ends RunModal.
            driver.Focus(IDC_PAYLOAD);
            driver.PressKey(Key::Escape);
        });
    }

private:
    // Waits for the reading, then copies the first cells. Events are processed between the short
    // sleeps because the window can take in rows read on another thread only while it handles
    // events. After 30 seconds the wait gives up, so a stuck reading fails the expectation instead
    // of hanging the test.
    void ReadList(CDialogDriver& driver, CMessageListDlg& list) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (list.IsReading() && std::chrono::steady_clock::now() < deadline) {
            driver.ProcessEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        const CDialogDriver shown(list);
        // The row count is not asked for: the first row whose first cell is empty ends the loop,
        // which relies on rows past the end giving empty text.
        for (int row = 0; !shown.RowTexts(IDC_MESSAGE_LIST, row).at(0).empty(); ++row)
            listed.push_back(shown.RowTexts(IDC_MESSAGE_LIST, row).at(0));
    }
};

TEST(CZebDecodeAppTest, EveryBoxComesBeforeTheWindowWhichOpensWithTheStartPayload) {
    CDialogDriver::EnsureHeadlessApplication();
    const TempDirectory folder;
    const std::string attachment = folder.WriteFile("beacon.SBD", std::string("\x14\x34\x12\x70\x2D\x34\x0E\x04\x3C", 9));
    const std::string missing = (folder.Path() / "missing.sbd").string();
    const struct {
        std::vector<std::string> arguments;
        std::vector<std::string> seen;
        std::string payloadBox;
        const char* page;
    } cases[] = {
        {{kProgram}, {"window"}, "", "CIllMsgDlg"},
        {{kProgram, kBeacon}, {"window"}, kBeacon, "CZeb3DecodeDlg"},
        {{kProgram, "0X2e2c7dab20b893058c"}, {"window"}, "2e2c7dab20b893058c", "CBganStatusDlg"},
        {{kProgram, attachment}, {"window"}, kBeacon, "CZeb3DecodeDlg"},
        {{kProgram, "x.sbd.txt"},
         {"Zeb4Decode: Illegal argument: x.sbd.txt, len=9, left2=x., right18=x.sbd.txt", "window"},
         "",
         "CIllMsgDlg"},
        {{kProgram, missing},
         {"Zeb4Decode: Error Opening \"" + missing + "\": " + std::strerror(ENOENT) + "\n", "window"},
         "",
         "CIllMsgDlg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        RecordingApp app;
        EXPECT_EQ(app.RunWith(c.arguments), 0);
        EXPECT_THAT(app.seen, ElementsAreArray(c.seen));
        EXPECT_EQ(app.payloadBox, c.payloadBox);
        EXPECT_THAT(app.pages, ElementsAre(c.page));
        // The window is gone once Run returns, so the application must not keep a pointer to it.
        EXPECT_EQ(app.m_pMainWnd, nullptr);
    }
}

// Several arguments open the list beside the window, a row for each, one
// that names no file included, and no box stands in the way.
TEST(CZebDecodeAppTest, SeveralArgumentsOpenTheMessageListWithARowForEach) {
    CDialogDriver::EnsureHeadlessApplication();
    const TempDirectory folder;
    ::setenv("XDG_CONFIG_HOME", (folder.Path() / "config").c_str(), 1);
    const std::string beacon = folder.WriteFile("beacon.sbd", std::string("\x14\x34\x12\x70\x2D\x34\x0E\x04\x3C", 9));
    const std::string shortFile = folder.WriteFile("short.sbd", "123");
    // A path with a blank, not quoted, arrives as two arguments.
    RecordingApp app;
    EXPECT_EQ(app.RunWith({kProgram, beacon, "My", shortFile}), 0);
    EXPECT_THAT(app.seen, ElementsAre("window"));
    // The first argument alone would have filled the box with the beacon; with several, the box
    // stays empty.
    EXPECT_EQ(app.payloadBox, "");
    EXPECT_THAT(app.listed, ElementsAre("beacon.sbd", "My", "short.sbd"));
}

// `Zeb4Decode examples` and `Zeb4Decode notifications.txt` open the list as
// a drop of the same would, with no box.
TEST(CZebDecodeAppTest, OneFolderOrOneTextOfNotificationsOpensTheMessageList) {
    CDialogDriver::EnsureHeadlessApplication();
    const TempDirectory folder;
    folder.WriteFile("beacon.sbd", std::string("\x14\x34\x12\x70\x2D\x34\x0E\x04\x3C", 9));
    // Two notifications in one text, the second payload with a "0x" prefix, give the rows
    // "mail.txt#1" and "mail.txt#2". The folder case finds the same text beside the beacon file,
    // hence three rows.
    const std::string mailbox = folder.WriteFile(
        "mail.txt", "IMEI: 300234010753370\r\nPayload: " + kBeacon + "\r\n\r\nPayload: 0x" + kBeacon + "\r\n");
    for (const auto& [argument, listed] :
         {std::pair{folder.Path().string(), std::vector<std::string>{"beacon.sbd", "mail.txt#1", "mail.txt#2"}},
          std::pair{mailbox, std::vector<std::string>{"mail.txt#1", "mail.txt#2"}}}) {
        SCOPED_TRACE(argument);
        RecordingApp app;
        EXPECT_EQ(app.RunWith({kProgram, argument}), 0);
        EXPECT_THAT(app.seen, ElementsAre("window"));
        EXPECT_THAT(app.listed, ElementsAreArray(listed));
    }
}

TEST(CZebDecodeAppTest, F1OpensOneAboutBox) {
    CDialogDriver::EnsureHeadlessApplication();
    CZebDecodeApp app;
    CMainDlgProbe window;
    // Run is not called here, so the test sets the main window itself.
    app.m_pMainWnd = &window;
    // F1 inside the About box does not open a second one.
    window.aboutKeys = {Key::F1, Key::Enter};
    CDialogDriver driver(window);
    driver.RunModal([&] {
        driver.PressKey(Key::F1);
        // One entry only: the F1 pressed inside the box added no second text, and Enter closed the
        // box without closing the window behind it.
        EXPECT_THAT(window.aboutTexts, ElementsAre("About Zeb4Decode: ZebDecode v3.1.0"));
        EXPECT_TRUE(driver.IsDialogVisible());
    });
    // `window` is destroyed before `app`, which would otherwise hold a dangling pointer for a
    // moment.
    app.m_pMainWnd = nullptr;
}

}  // namespace
