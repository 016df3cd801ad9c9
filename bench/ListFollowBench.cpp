// The message list's Follow on the offscreen platform: the time from the
// moment an attachment file is complete (renamed into the folder followed)
// until the list has drawn its row (or a later one, the list scrolled on to
// the newest), at 100 files a second and in a burst of 10,000, as median,
// 99th percentile and maximum; how long the window's thread is held by one
// poll meanwhile; and how soon a list follower stops, idle and inside a text
// of a tebibyte. Run with QT_QPA_PLATFORM=offscreen (set here when nothing
// else is chosen).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "batch/MessageListFollower.h"
#include "framework/testing/CDialogDriver.h"
#include "res/MessageListIds.h"
#include "shell/CMainDlg.h"
#include "shell/CMessageListDlg.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

const std::string kImei = "300234010753370";

// A ZEB-3 position for every number below 65,536, each its own.
std::string Bytes(unsigned number) {
    return std::string("\x11\x3C\x7B\xDE") + static_cast<char>(number >> 8) + static_cast<char>(number & 0xFF) +
           "\xC8\x7A\x2A";
}

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

void Percentiles(benchmark::State& state, std::vector<double> values, const std::string& prefix) {
    if (values.empty()) return;
    std::sort(values.begin(), values.end());
    state.counters[prefix + "median_ms"] = values[values.size() / 2];
    state.counters[prefix + "p99_ms"] = values[values.size() * 99 / 100];
    state.counters[prefix + "max_ms"] = values.back();
}

class Folders {
public:
    Folders() : m_root(std::filesystem::temp_directory_path() / ("zeb-list-follow-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(In());
        std::filesystem::create_directories(m_root / "outside");
        ::setenv("XDG_CONFIG_HOME", (m_root / "config").c_str(), 1);
    }
    ~Folders() {
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    std::filesystem::path In() const { return m_root / "in"; }
    std::filesystem::path Outside() const { return m_root / "outside"; }
    std::filesystem::path Root() const { return m_root; }

private:
    std::filesystem::path m_root;
};

// The list as the main window opens it, telling when it draws a row: the
// list asks for the cells it draws, and only for those. Rows arrive in the
// order of their numbers, so a row drawn stands for every row before it,
// which the list, moving on to the newest, may have scrolled past unseen.
class ProbedList : public CMessageListDlg {
public:
    ProbedList(CMainDlg& owner, std::size_t expected)
        : CMessageListDlg(&owner,
                          [&owner](const MessageRow& row) {
                              owner.ShowListedMessage(row.resolved->payload, row.resolved->timeText,
                                                      row.resolved->esnText);
                          }),
          drawn(expected) {}

    std::string OnGetListItemText(int listId, int row, int column) const override {
        // The empty folder's own row at the start has no number.
        const MessageRow* shown = column == 0 && row >= 0 && static_cast<std::size_t>(row) < View().ShownCount()
                                      ? &View().Shown(static_cast<std::size_t>(row))
                                      : nullptr;
        if (shown != nullptr && shown->message) {
            const auto number = static_cast<std::size_t>(std::atoi(shown->momsn.c_str()));
            const auto now = Clock::now();
            for (; m_drawnUpTo <= number && m_drawnUpTo < drawn.size(); ++m_drawnUpTo) drawn[m_drawnUpTo] = now;
        }
        return CMessageListDlg::OnGetListItemText(listId, row, column);
    }

    void OnTimer(int timerId) override {
        const auto start = Clock::now();
        CMessageListDlg::OnTimer(timerId);
        polls.push_back(Milliseconds(Clock::now() - start));
    }

    std::size_t DrawnCount() const { return m_drawnUpTo; }

    mutable std::vector<Clock::time_point> drawn;
    std::vector<double> polls;

private:
    mutable std::size_t m_drawnUpTo = 0;
};

// Files renamed into the folder while the list follows it, at `rate` a
// second (0: as fast as they can be made); the window's thread runs its
// loop meanwhile, as the program's does.
void BM_FollowToRowDrawn(benchmark::State& state) {
    const long rate = state.range(0);
    const auto count = static_cast<unsigned>(state.range(1));
    std::vector<double> latencies;
    std::vector<double> polls;
    CDialogDriver::EnsureHeadlessApplication();
    for (auto _ : state) {
        const Folders folders;
        CMainDlg window;
        CDialogDriver driver(window);
        driver.RunModal([&] {
            ProbedList list(window, count);
            list.Open({folders.In().string()});
            CDialogDriver shown(list);
            shown.Click(IDC_FOLLOW);
            for (const auto until = Clock::now() + 500ms; Clock::now() < until;) {
                driver.ProcessEvents();
                std::this_thread::sleep_for(1ms);
            }
            if (!list.IsFollowing()) {
                state.SkipWithError("the list does not follow");
                return;
            }
            // The first file makes a row current; then the newest stays so.
            std::vector<Clock::time_point> complete(count);
            std::atomic<unsigned> written{0};
            std::thread writer([&] {
                const auto start = Clock::now();
                for (unsigned number = 0; number < count; ++number) {
                    if (rate > 0) std::this_thread::sleep_until(start + std::chrono::microseconds(1'000'000LL * number / rate));
                    const std::string name = kImei + "_" + std::to_string(number) + ".sbd";
                    std::ofstream(folders.Outside() / name, std::ios::binary) << Bytes(number);
                    std::filesystem::rename(folders.Outside() / name, folders.In() / name);
                    complete[number] = Clock::now();
                    written = number + 1;
                }
            });
            bool current = false;
            const auto deadline = Clock::now() + 300s;
            while (list.DrawnCount() < count && Clock::now() < deadline) {
                driver.ProcessEvents();
                if (!current && list.View().ShownCount() > 0) {
                    shown.Focus(IDC_MESSAGE_LIST);
                    shown.PressKeyThroughWindow(CDialogDriver::Key::End);
                    current = true;
                }
                std::this_thread::sleep_for(200us);
            }
            writer.join();
            if (list.DrawnCount() < count) {
                state.SkipWithError("not every row was drawn");
                return;
            }
            for (unsigned number = 0; number < count; ++number)
                latencies.push_back(std::max(0.0, Milliseconds(list.drawn[number] - complete[number])));
            polls.insert(polls.end(), list.polls.begin(), list.polls.end());
            state.counters["rows"] = static_cast<double>(list.View().TotalCount());
        });
    }
    Percentiles(state, latencies, "");
    Percentiles(state, polls, "poll_");
    state.SetLabel(rate > 0 ? std::to_string(rate) + " files/s" : "burst");
}
BENCHMARK(BM_FollowToRowDrawn)->Args({100, 1000})->Args({0, 10000})->Iterations(1)->Unit(benchmark::kSecond);

// Follow ticked on a list of 10,000 rows read: how long the click holds the
// window's thread (every row is made known to the follower), and how long
// until a file that arrives then is drawn, the follower having listed the
// folder afresh first.
void BM_FollowTickedAfterTenThousandRows(benchmark::State& state) {
    constexpr unsigned kRows = 10000;
    std::vector<double> clicks;
    std::vector<double> firsts;
    CDialogDriver::EnsureHeadlessApplication();
    const Folders folders;
    for (unsigned number = 0; number < kRows; ++number)
        std::ofstream(folders.In() / (kImei + "_" + std::to_string(number) + ".sbd"), std::ios::binary) << Bytes(number);
    for (auto _ : state) {
        CMainDlg window;
        CDialogDriver driver(window);
        driver.RunModal([&] {
            ProbedList list(window, kRows + 1);
            list.Open({folders.In().string()});
            CDialogDriver shown(list);
            while (list.IsReading()) driver.ProcessEvents();
            shown.Focus(IDC_MESSAGE_LIST);
            shown.PressKeyThroughWindow(CDialogDriver::Key::End);  // the newest current
            driver.ProcessEvents();
            const auto start = Clock::now();
            shown.Click(IDC_FOLLOW);
            clicks.push_back(Milliseconds(Clock::now() - start));
            const std::string name = kImei + "_" + std::to_string(kRows) + ".sbd";
            std::ofstream(folders.Outside() / name, std::ios::binary) << Bytes(kRows);
            std::filesystem::rename(folders.Outside() / name, folders.In() / name);
            const auto complete = Clock::now();
            for (const auto deadline = complete + 60s; list.DrawnCount() <= kRows && Clock::now() < deadline;) {
                driver.ProcessEvents();
                std::this_thread::sleep_for(200us);
            }
            firsts.push_back(Milliseconds(list.drawn[kRows] - complete));
            std::filesystem::remove(folders.In() / name);
        });
    }
    Percentiles(state, clicks, "click_");
    Percentiles(state, firsts, "first_row_");
}
BENCHMARK(BM_FollowTickedAfterTenThousandRows)->Iterations(5)->Unit(benchmark::kSecond);

// From Stop until the follower's thread has ended: waiting for changes, and
// inside a text of a tebibyte without a line end (sparse: all zeros).
void BM_ListFollowerStop(benchmark::State& state) {
    const bool huge = state.range(0) != 0;
    const Folders folders;
    std::string target = folders.In().string();
    if (huge) {
        const std::filesystem::path text = folders.Root() / "huge.txt";
        std::ofstream(text, std::ios::binary).flush();
        std::filesystem::resize_file(text, std::uintmax_t{1} << 40);
        target = text.string();
    }
    std::vector<double> stops;
    for (auto _ : state) {
        MessageListFollower follower(target, {});
        std::this_thread::sleep_for(huge ? 200ms : 100ms);
        const auto start = Clock::now();
        follower.Stop();
        while (!follower.GetStatus().finished) std::this_thread::sleep_for(100us);
        const auto elapsed = Clock::now() - start;
        stops.push_back(Milliseconds(elapsed));
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    }
    Percentiles(state, stops, "stop_");
    state.SetLabel(huge ? "inside a text of 1 TiB" : "waiting");
}
BENCHMARK(BM_ListFollowerStop)->Arg(0)->Arg(1)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
