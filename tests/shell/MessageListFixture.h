#pragma once

// The main window and its message list, driven as an operator uses them,
// for the list's tests: what the two windows show, the files read and written.
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "framework/CFileDialog.h"
#include "framework/testing/CDialogDriver.h"
#include "res/MessageListIds.h"
#include "res/ShellIds.h"
#include "res/Zeb1DecodeIds.h"
#include "res/Zeb3DecodeIds.h"
#include "shell/CMessageListDlg.h"
#include "tests/cli/CliProcess.h"
#include "tests/cli/TempDirectory.h"
#include "tests/operator/PageSnapshot.h"
#include "tests/shell/MainWindowProbe.h"

namespace list_test {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Key = CDialogDriver::Key;
using Modifier = CDialogDriver::Modifier;
using Rows = std::vector<std::vector<std::string>>;

const std::string kPosition = "113C7BDE2D41C87A2A";  // ZEB-3 position report, 45-30.123N 122-15.456W
const std::string kBeacon = "143412702D340E043C";    // ZEB-3 beacon
const std::string kStatus = "2E2C7DAB20B893058C";    // BGAN status message
const std::string kImei = "300234010753370";

inline std::string Bytes(const std::string& digits) {
    std::string bytes;
    for (std::size_t at = 0; at + 1 < digits.size(); at += 2)
        bytes += static_cast<char>(std::stoi(digits.substr(at, 2), nullptr, 16));
    return bytes;
}

inline std::string Mail(const std::string& momsn, const std::string& unixTime, const std::string& payload) {
    return "From sbdservice@example.org Wed Dec 16 09:41:09 2026\r\nSubject: SBD Msg From Unit: " + kImei +
           "\r\n\r\nIMEI: " + kImei + "\r\nMOMSN: " + momsn + "\r\nUnix Time: " + unixTime +
           "\r\nPayload: " + payload + "\r\n\r\n";
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Everything the main window shows of a message: the boxes, the pages and
// their tooltips, and what Ctrl+Shift+C copies.
struct MainWindowView {
    std::string payload, time, esn;
    bool timeLabel = false, esnLabel = false;
    std::vector<std::string> pages;
    std::vector<PageSnapshot> snapshots;
    std::vector<std::string> toolTips;
    std::string copied;
    bool operator==(const MainWindowView&) const = default;
};

inline void PrintTo(const MainWindowView& view, std::ostream* os) {
    *os << "payload " << view.payload << ", time '" << view.time << "', esn '" << view.esn << "'";
}

inline MainWindowView Look(CMainDlg& window, CDialogDriver& driver) {
    MainWindowView view{driver.Text(IDC_PAYLOAD), driver.Text(IDC_TIME), driver.Text(IDC_ESN),
                        driver.IsEnabled(IDC_TIME_LABEL), driver.IsEnabled(IDC_ESN_LABEL), VisiblePages(window)};
    for (const CDialog* page : {static_cast<const CDialog*>(&window.m_zeb1Page),
                                static_cast<const CDialog*>(&window.m_zeb3Page),
                                static_cast<const CDialog*>(&window.m_bganPage)}) {
        view.snapshots.push_back(TakeSnapshot(*page));
        for (const ControlState& control : view.snapshots.back())
            view.toolTips.push_back(page->GetControlToolTip(control.id));
    }
    driver.Focus(IDC_PAYLOAD);
    driver.PressKey(Key::CtrlShiftC);
    view.copied = driver.ClipboardText();
    return view;
}

class CMessageListDlgTest : public ::testing::Test {
protected:
    // The list remembers its size in the profile, kept apart for each test.
    void SetUp() override {
        ::setenv("XDG_CONFIG_HOME", (files.Path() / "config").c_str(), 1);
        CDialogDriver::EnsureHeadlessApplication();
    }

    void TearDown() override { SetFileDialogSink({}); }

    int Run(const std::function<void()>& actions) { return driver.RunModal(actions); }

    // The list once it has read everything it was given.
    CMessageListDlg& ReadList() {
        CMessageListDlg* list = window.MessageList();
        EXPECT_NE(list, nullptr) << "no list opened";
        if (list == nullptr) throw std::runtime_error("no list");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (list->IsReading() && std::chrono::steady_clock::now() < deadline) {
            driver.ProcessEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_FALSE(list->IsReading()) << "still reading after a minute";
        return *list;
    }

    // Lets the windows run until `done`, a minute at most.
    void WaitUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            driver.ProcessEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(done()) << "still not done after a minute";
    }

    // Export..., answered by the file dialog sink in place, and the export
    // written to its end.
    void ExportAndWait(CDialogDriver& shown) {
        shown.Click(IDC_EXPORT);
        CMessageListDlg* list = window.MessageList();
        WaitUntil([list] { return list == nullptr || !list->IsExporting(); });
        driver.ProcessEvents();
    }

    // Every row the list shows, its cells as drawn.
    static Rows ShownRows(const CDialogDriver& list) {
        Rows rows;
        for (int row = 0;; ++row) {
            std::vector<std::string> cells = list.RowTexts(IDC_MESSAGE_LIST, row);
            if (cells.empty() || cells.front().empty()) return rows;
            rows.push_back(std::move(cells));
        }
    }

    static std::vector<std::string> Column(const Rows& rows, std::size_t column) {
        std::vector<std::string> cells;
        for (const auto& row : rows) cells.push_back(row.at(column));
        return cells;
    }

    std::string File(const std::string& momsn, const std::string& digits) const {
        return files.WriteFile(kImei + "_" + momsn + ".sbd", Bytes(digits));
    }

    TempDirectory files;
    CMainDlgProbe window;
    CDialogDriver driver{window};
};

constexpr std::size_t kSource = 0, kImeiColumn = 1, kMomsn = 2, kTime = 3, kKind = 4, kPositionColumn = 5,
                      kFixColumn = 6, kStatusColumn = 7;
}  // namespace list_test
