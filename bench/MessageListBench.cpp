// The message list on the offscreen platform: a folder of 10,000 attachment
// files dropped on the main window until the list shows its last row, and a
// Down key in the list until the main window shows the next message.
// Run with QT_QPA_PLATFORM=offscreen (set here when nothing else is chosen).
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "framework/testing/CDialogDriver.h"
#include "res/MessageListIds.h"
#include "res/ShellIds.h"
#include "shell/CMainDlg.h"
#include "shell/CMessageListDlg.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFiles = 10000;
const std::string kPayloads[] = {"\x11\x3C\x7B\xDE\x2D\x41\xC8\x7A\x2A", "\x14\x34\x12\x70\x2D\x34\x0E\x04\x3C",
                                 "\x2E\x2C\x7D\xAB\x20\xB8\x93\x05\x8C"};

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    double seconds = 0;
    for (const timeval& time : {usage.ru_utime, usage.ru_stime})
        seconds += static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
    return seconds;
}

double MedianMilliseconds(std::vector<double> seconds) {
    if (seconds.empty()) return 0;
    std::nth_element(seconds.begin(), seconds.begin() + seconds.size() / 2, seconds.end());
    return seconds[seconds.size() / 2] * 1e3;
}

// A folder of attachment files named as the satellite service names them,
// made once and removed at exit; the profile the list keeps its size in
// lies there too.
class DeviceFolder {
public:
    DeviceFolder() : m_root(std::filesystem::temp_directory_path() / ("zeb-list-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(Path());
        for (int i = 0; i < kFiles; ++i) {
            char name[40];
            std::snprintf(name, sizeof name, "300234010753370_%06d.sbd", i);
            std::ofstream(Path() / name, std::ios::binary) << kPayloads[i % 3];
        }
        ::setenv("XDG_CONFIG_HOME", (m_root / "config").c_str(), 1);
    }
    ~DeviceFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    std::filesystem::path Path() const { return m_root / "device"; }

private:
    std::filesystem::path m_root;
};

const DeviceFolder& Folder() {
    static const DeviceFolder folder;
    return folder;
}

// Until the list has read everything and draws its last row.
bool WaitForLastRow(CDialogDriver& driver, CMessageListDlg& list) {
    const CDialogDriver shown(list);
    const auto deadline = Clock::now() + std::chrono::minutes(5);
    while (Clock::now() < deadline) {
        driver.ProcessEvents();
        if (!list.IsReading() && !shown.RowTexts(IDC_MESSAGE_LIST, kFiles - 1).at(0).empty()) return true;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

long ResidentKib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

template <class Body>
void InMainWindow(Body body) {
    CDialogDriver::EnsureHeadlessApplication();
    CMainDlg window;
    CDialogDriver driver(window);
    driver.RunModal([&] { body(window, driver); });
}

// From the drop of the folder until the list shows its 10,000th row: the
// files read on the list's own thread, the rows taken in by the window.
void BM_ListTenThousandFiles(benchmark::State& state) {
    const std::string folder = Folder().Path().string();
    std::vector<double> seconds;
    std::vector<double> cpuSeconds;
    InMainWindow([&](CMainDlg& window, CDialogDriver& driver) {
        for (auto _ : state) {
            const auto start = Clock::now();
            const double cpuStart = ProcessCpuSeconds();
            driver.DropFiles(IDC_PAYLOAD, {folder});
            if (window.MessageList() == nullptr || !WaitForLastRow(driver, *window.MessageList())) {
                state.SkipWithError("the list did not show its last row");
                break;
            }
            cpuSeconds.push_back(ProcessCpuSeconds() - cpuStart);
            const std::chrono::duration<double> elapsed = Clock::now() - start;
            state.SetIterationTime(elapsed.count());
            seconds.push_back(elapsed.count());
        }
        state.counters["rss_mib"] = static_cast<double>(ResidentKib()) / 1024.0;
    });
    state.counters["median_ms"] = MedianMilliseconds(seconds);
    state.counters["median_cpu_ms"] = MedianMilliseconds(cpuSeconds);
}
BENCHMARK(BM_ListTenThousandFiles)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A Down key in a list of 10,000 rows, from the key event until the main
// window shows the next row's message on every page.
void BM_DownKeyToMainWindowUpdated(benchmark::State& state) {
    const std::string folder = Folder().Path().string();
    std::vector<double> seconds;
    std::vector<double> cpuSeconds;
    InMainWindow([&](CMainDlg& window, CDialogDriver& driver) {
        driver.DropFiles(IDC_PAYLOAD, {folder});
        CMessageListDlg* list = window.MessageList();
        if (list == nullptr || !WaitForLastRow(driver, *list)) {
            state.SkipWithError("the list did not fill");
            return;
        }
        CDialogDriver shown(*list);
        shown.ClickRow(IDC_MESSAGE_LIST, 0);
        int row = 0;
        for (auto _ : state) {
            if (++row == kFiles) {
                state.PauseTiming();
                shown.ClickRow(IDC_MESSAGE_LIST, 0);
                row = 1;
                state.ResumeTiming();
            }
            const std::string before = window.m_payloadText;
            const auto start = Clock::now();
            const double cpuStart = ProcessCpuSeconds();
            shown.PressKeyThroughWindow(CDialogDriver::Key::Down);
            cpuSeconds.push_back(ProcessCpuSeconds() - cpuStart);
            const std::chrono::duration<double> elapsed = Clock::now() - start;
            state.SetIterationTime(elapsed.count());
            seconds.push_back(elapsed.count());
            if (window.m_payloadText == before) state.SkipWithError("the main window did not follow");
        }
    });
    state.counters["median_ms"] = MedianMilliseconds(seconds);
    state.counters["median_cpu_ms"] = MedianMilliseconds(cpuSeconds);
}
BENCHMARK(BM_DownKeyToMainWindowUpdated)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
