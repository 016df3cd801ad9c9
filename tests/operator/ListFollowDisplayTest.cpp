// The message list following a folder on a real X server (Xvfb) with a
// window manager (openbox), as an operator meets it: the program started
// with the folder, Follow ticked and rows chosen with real keys (xdotool),
// files renamed into the folder as a gateway delivers them; checked on the
// rows, the current row, the marks and the status line as drawn, with a
// picture of the whole screen, list_follow_display.png, beside the test.
// Skipped, saying why, where Xvfb, xdotool or openbox cannot run.
#include <gmock/gmock.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "batch/MessageColumns.h"
#include "framework/testing/CDialogDriver.h"
#include "res/MessageListIds.h"
#include "res/ShellIds.h"
#include "shell/CMainDlg.h"
#include "shell/CMessageListDlg.h"
#include "tests/operator/DisplaySession.h"

namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::MatchesRegex;

DisplaySession* g_session = nullptr;

const std::string kImei = "300234010753370";
const std::string kPlain = "718073814006FF4488";   // a position with its fix
const std::string kBeacon = "143412702D340E043C";  // a beacon
const std::string kTamper = "30F5906858C82B9370";  // a BIT report, tamper set
const std::string kAlarm = "9107EB886B41EBF0C7";   // a position, trigger 1 set
constexpr auto kMomsnColumn = static_cast<std::size_t>(MessageColumn::Momsn);
constexpr auto kStatusColumn = static_cast<std::size_t>(MessageColumn::Status);

std::string Bytes(const std::string& digits) {
    std::string bytes;
    for (std::size_t at = 0; at + 1 < digits.size(); at += 2)
        bytes += static_cast<char>(std::stoi(digits.substr(at, 2), nullptr, 16));
    return bytes;
}

void Settle(CDialogDriver& driver, int rounds = 20) {
    for (int round = 0; round < rounds; ++round) {
        driver.ProcessEvents();
        usleep(5000);
    }
}

// xdotool, while the windows go on answering the server.
bool Xdotool(const std::vector<std::string>& arguments, CDialogDriver& driver) {
    std::vector<std::string> command = {"xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const bool done = RunWhileServing(command, &driver);
    Settle(driver);
    return done;
}

bool Key(const std::string& keys, CDialogDriver& driver) {
    return Xdotool({"key", "--clearmodifiers", keys}, driver);
}

class ListFollowDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string why = g_session->SkipReason(); !why.empty()) GTEST_SKIP() << why;
        m_root = std::filesystem::temp_directory_path() / ("zeb-follow-display-" + std::to_string(getpid()));
        std::filesystem::create_directories(Folder());
        setenv("XDG_CONFIG_HOME", (m_root / "config").c_str(), 1);
    }
    void TearDown() override { std::filesystem::remove_all(m_root); }

    std::filesystem::path Folder() const { return m_root / "incoming"; }

    // Written beside the folder and renamed in whole, MOMSN 1, 2, ...
    void Arrive(const std::string& payload) {
        const std::string name = kImei + "_" + std::to_string(++m_momsn) + ".sbd";
        std::ofstream(m_root / name, std::ios::binary) << Bytes(payload);
        std::filesystem::rename(m_root / name, Folder() / name);
    }

    std::vector<std::string> Column(const CDialogDriver& list, std::size_t column) const {
        std::vector<std::string> cells;
        for (int row = 0;; ++row) {
            const std::vector<std::string> texts = list.RowTexts(IDC_MESSAGE_LIST, row);
            if (texts.empty() || texts.front().empty()) return cells;
            cells.push_back(texts.at(column));
        }
    }

    bool WaitForRows(CDialogDriver& driver, const CDialogDriver& list, std::size_t count) {
        for (const auto end = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < end;) {
            if (Column(list, kMomsnColumn).size() >= count) return true;
            Settle(driver, 1);
        }
        return false;
    }

    std::filesystem::path m_root;
    int m_momsn = 0;
};

TEST_F(ListFollowDisplayTest, AFolderFollowedWhileFilesArrive) {
    for (const std::string& payload : {kPlain, kBeacon, kTamper}) Arrive(payload);
    CMainDlg window;
    window.m_listInputs = {Folder().string()};
    CDialogDriver driver(window);
    driver.RunModal([&] {
        Settle(driver);
        CMessageListDlg* list = window.MessageList();
        ASSERT_NE(list, nullptr);
        CDialogDriver shown(*list);
        ASSERT_TRUE(WaitForRows(driver, shown, 3));
        Settle(driver, 100);  // the window manager frames and places the windows

        // F6 to the list, Alt+F ticks Follow, End makes the last row current.
        driver.Focus(IDC_PAYLOAD);
        ASSERT_TRUE(Key("F6", driver));
        ASSERT_TRUE(shown.IsActiveWindow());
        ASSERT_TRUE(Key("alt+f", driver));
        Settle(driver, 40);
        EXPECT_TRUE(shown.IsChecked(IDC_FOLLOW));
        ASSERT_TRUE(list->IsFollowing());
        shown.Focus(IDC_MESSAGE_LIST);
        ASSERT_TRUE(Key("End", driver));
        ASSERT_NE(list->CurrentRow(), nullptr);
        EXPECT_EQ(list->CurrentRow()->momsn, "3");

        // Five files arrive, a tenth of a second apart.
        for (const std::string& payload : {kAlarm, kPlain, kTamper, kBeacon, kAlarm}) {
            Arrive(payload);
            Settle(driver, 20);
        }
        ASSERT_TRUE(WaitForRows(driver, shown, 8));
        Settle(driver, 40);
        EXPECT_THAT(Column(shown, kMomsnColumn), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8"));
        EXPECT_EQ(list->CurrentRow()->momsn, "8") << "the newest stays current";
        EXPECT_EQ(shown.SelectedRows(IDC_MESSAGE_LIST), std::vector<int>{7});
        EXPECT_TRUE(shown.IsRowInView(IDC_MESSAGE_LIST, 7));
        EXPECT_EQ(driver.Text(IDC_PAYLOAD), kAlarm) << "and shows in the main window";
        const std::vector<std::string> status = Column(shown, kStatusColumn);
        for (const int row : {2, 3, 5, 7}) {
            EXPECT_TRUE(status[static_cast<std::size_t>(row)].starts_with("\u26A0 ")) << row;
            EXPECT_TRUE(shown.ShowsRowMarkSign(IDC_MESSAGE_LIST, row)) << row;
        }
        for (const int row : {0, 1, 4, 6}) {
            EXPECT_FALSE(shown.ShowsRowMarkSign(IDC_MESSAGE_LIST, row)) << row;
            EXPECT_TRUE(!shown.ShowsRowMarkColour(IDC_MESSAGE_LIST, row)) << row;
        }
        EXPECT_TRUE(shown.ShowsRowMarkColour(IDC_MESSAGE_LIST, 3)) << "a marked row not selected";
        EXPECT_THAT(shown.Text(IDC_LIST_STATUS),
                    MatchesRegex("Following \"incoming\": 2 alarms, 1 tamper since [0-2][0-9]:[0-5][0-9]\\.   "
                                 "Rows: 8   Messages: 8   Not read: 0"));
        // What is followed and the marks that came lead the line, in view on
        // the narrow list of this screen, where its end is cut short.
        EXPECT_THAT(shown.VisibleText(IDC_LIST_STATUS),
                    ::testing::StartsWith("Following \"incoming\": 2 alarms, 1 tamper since "));
        EXPECT_TRUE(CDialogDriver::SaveScreenPicture("list_follow_display.png"));

        // Up leaves the newest: the row chosen stays current as more arrive.
        ASSERT_TRUE(Key("Up", driver));
        EXPECT_EQ(list->CurrentRow()->momsn, "7");
        Arrive(kPlain);
        ASSERT_TRUE(WaitForRows(driver, shown, 9));
        Settle(driver, 20);
        EXPECT_EQ(list->CurrentRow()->momsn, "7");
        EXPECT_EQ(driver.Text(IDC_PAYLOAD), kBeacon);

        // Alt+F again stops following; a file that arrives then is no row.
        ASSERT_TRUE(Key("alt+f", driver));
        Settle(driver, 40);
        EXPECT_FALSE(shown.IsChecked(IDC_FOLLOW));
        EXPECT_FALSE(list->IsFollowing());
        Arrive(kPlain);
        Settle(driver, 80);
        EXPECT_EQ(Column(shown, kMomsnColumn).size(), 9u);
        driver.Focus(IDC_PAYLOAD);
        driver.PressKey(CDialogDriver::Key::Escape);
    });
}

}  // namespace

// The X server and openbox must run before the window system starts on them.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    DisplaySession session("1366x768x24", "openbox");
    g_session = &session;
    return session.RunTests(argv[0]);
}
