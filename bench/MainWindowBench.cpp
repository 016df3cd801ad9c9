// The main window on the offscreen platform: one keystroke that completes a
// payload, pasted notifications up to the longest text the payload box takes,
// and the start-up to the window shown beside a bare window shown the same way.
// Run with QT_QPA_PLATFORM=offscreen (set here when nothing else is chosen).
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/testing/BareWindow.h"
#include "framework/testing/CDialogDriver.h"
#include "res/ResourceIds.h"
#include "res/ShellIds.h"
#include "shell/CMainDlg.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::string kDigits = "113C7BDE2D41C87A2A";

// Processor time of this process and of the child processes it has waited
// for, so a sample that starts a program counts that program's time.
double ProcessCpuSeconds() {
    double seconds = 0;
    for (int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage usage{};
        getrusage(who, &usage);
        for (const timeval& time : {usage.ru_utime, usage.ru_stime})
            seconds += static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
    }
    return seconds;
}

double MedianMilliseconds(std::vector<double>& seconds) {
    if (seconds.empty()) return 0;
    std::nth_element(seconds.begin(), seconds.begin() + seconds.size() / 2, seconds.end());
    return seconds[seconds.size() / 2] * 1e3;
}

// Each sample is one timed action; the median goes beside the mean that
// Google Benchmark reports, since a stray slow event loop round skews a mean.
// The processor time of the action is kept as well: on a machine shared with
// other work, it is the figure that the others' load does not inflate.
class Samples {
public:
    template <class Action>
    void Time(benchmark::State& state, Action action) {
        const auto start = Clock::now();
        const double cpuStart = ProcessCpuSeconds();
        action();
        m_cpuSeconds.push_back(ProcessCpuSeconds() - cpuStart);
        const std::chrono::duration<double> elapsed = Clock::now() - start;
        state.SetIterationTime(elapsed.count());
        m_seconds.push_back(elapsed.count());
    }

    void Report(benchmark::State& state) {
        state.counters["median_ms"] = MedianMilliseconds(m_seconds);
        state.counters["median_cpu_ms"] = MedianMilliseconds(m_cpuSeconds);
    }

    // This sample's medians beside those of the bare window, and the ratio of
    // the elapsed ones.
    void ReportBeside(Samples& bareWindow, benchmark::State& state) {
        Report(state);
        const double median = state.counters["median_ms"];
        const double bareMedian = MedianMilliseconds(bareWindow.m_seconds);
        state.counters["bare_median_ms"] = bareMedian;
        state.counters["bare_median_cpu_ms"] = MedianMilliseconds(bareWindow.m_cpuSeconds);
        state.counters["ratio"] = bareMedian > 0 ? median / bareMedian : 0;
    }

private:
    std::vector<double> m_seconds;
    std::vector<double> m_cpuSeconds;
};

// Runs the main window and `body` in it once it is on screen and active, as
// a user finds it. It starts with a beacon, so the report page is already on
// show when the measured payloads arrive.
template <class Body>
void InMainWindow(Body body) {
    CDialogDriver::EnsureHeadlessApplication();
    CMainDlg window;
    window.m_payloadText = "143412702D340E043C";
    CDialogDriver driver(window);
    driver.RunModal([&] {
        driver.Focus(IDC_PAYLOAD);
        body(window, driver);
    });
}

void BM_KeystrokeCompletingPayload(benchmark::State& state) {
    Samples samples;
    InMainWindow([&](CMainDlg& window, CDialogDriver& driver) {
        driver.TypeText(IDC_PAYLOAD, kDigits.substr(0, 17));
        for (auto _ : state) {
            samples.Time(state, [&] { driver.TypeText(IDC_PAYLOAD, kDigits.substr(17)); });
            if (window.m_payloadText != kDigits) state.SkipWithError("the keystroke was not decoded");
            driver.PressKey(CDialogDriver::Key::Backspace);
        }
    });
    samples.Report(state);
}
BENCHMARK(BM_KeystrokeCompletingPayload)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The handler's share of a keystroke: the processing alone, without the
// key event and without the repaint that follows, on payloads that each
// decode and change what the report page shows.
void BM_ProcessPayloadAlone(benchmark::State& state) {
    Samples samples;
    InMainWindow([&](CMainDlg& window, CDialogDriver&) {
        bool beacon = false;
        for (auto _ : state) {
            window.m_payloadText = beacon ? "143412702D340E043C" : kDigits;
            beacon = !beacon;
            samples.Time(state, [&] { window.ProcessPayload(); });
        }
    });
    samples.Report(state);
}
BENCHMARK(BM_ProcessPayloadAlone)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A notification of about `size` characters; its "Payload:" label comes
// last, so the scan reads all of it.
std::string Notification(std::size_t size) {
    std::string text = "From: sbdservice\r\nSubject: SBD Msg From Unit: 300234010753370\r\n"
                       "IMEI: 300234010753370\r\nUnix Time: 1199145600\r\n";
    const std::string tail = "Payload: " + kDigits + "\r\n";
    const std::string filler = "MOMSN: 1234 MTMSN: 0 Time of Session (UTC): Tue Jan 1 00:00:00 2008\r\n";
    while (text.size() + filler.size() + tail.size() <= size) text += filler;
    return text + tail;
}

// The longest text the box takes, in one run without a break: its worst
// case for word wrapping, ending in the label that the scan must find.
std::string LongestPaste() {
    const std::string tail = "\nPayload: " + kDigits;
    return std::string(32767 - tail.size(), 'A') + tail;
}

void BM_PasteNotification(benchmark::State& state) {
    const std::string text = state.range(0) == 0 ? Notification(1024) : LongestPaste();
    Samples samples;
    InMainWindow([&](CMainDlg& window, CDialogDriver& driver) {
        for (auto _ : state) {
            driver.PressKey(CDialogDriver::Key::SelectAll);
            driver.PressKey(CDialogDriver::Key::Delete);
            samples.Time(state, [&] { driver.Paste(IDC_PAYLOAD, text); });
            if (window.m_payloadText != kDigits) state.SkipWithError("the paste was not decoded");
        }
    });
    samples.Report(state);
    state.counters["characters"] = static_cast<double>(text.size());
}
BENCHMARK(BM_PasteNotification)->ArgName("longest")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Start-up to the window shown, beside a bare window of the same size shown
// the same way in the same run: each iteration starts one of each, so both
// meet the same machine load. The main window is constructed, initialised
// with a payload as the command line gives it, run modally and ended once on
// screen; the iteration time is the main window's.
void BM_StartUpAgainstBareWindow(benchmark::State& state) {
    CDialogDriver::EnsureHeadlessApplication();
    Samples mainWindow;
    Samples bareWindow;
    for (auto _ : state) {
        bareWindow.Time(state, [] { RunBareWindowOnce(IDD_MAIN); });
        mainWindow.Time(state, [] {
            CMainDlg window;
            window.m_payloadText = kDigits;
            CDialogDriver driver(window);
            driver.RunModal([] {});
        });
    }
    mainWindow.ReportBeside(bareWindow, state);
}
BENCHMARK(BM_StartUpAgainstBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

// Runs `program` with `argument` and waits for it to end; false when it
// could not be started or failed.
bool RunProcess(const char* program, const char* argument) {
    char* const argv[] = {const_cast<char*>(program), const_cast<char*>(argument), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, program, nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The same from a shell's point of view: a fresh process from start until
// its window is on screen and it has ended, for the program with a payload
// argument and for a bare window, one of each per iteration.
void BM_ProcessStartUpAgainstBareWindow(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Samples program;
    Samples bareWindow;
    for (auto _ : state) {
        bareWindow.Time(state, [&] {
            if (!RunProcess(ZEB_BARE_WINDOW_PROBE, nullptr)) state.SkipWithError("bare window probe failed");
        });
        program.Time(state, [&] {
            if (!RunProcess(ZEB_START_UP_PROBE, kDigits.c_str())) state.SkipWithError("start-up probe failed");
        });
    }
    program.ReportBeside(bareWindow, state);
}
BENCHMARK(BM_ProcessStartUpAgainstBareWindow)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
