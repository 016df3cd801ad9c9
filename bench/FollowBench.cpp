// zeb4decode-cli --follow as a whole process, as an operator runs it: the
// time from the moment an attachment file is complete (renamed into the
// folder) until its report line has been written to the pipe, at 100 files a
// second and in a burst of 10,000, reported as median, 99th percentile and
// maximum; the process's memory over a million arriving files; and how soon
// the follower stops when asked.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "watch/Follower.h"

// Drives the follower against fresh temporary folders and turns clock and memory readings into
// benchmark counters. In the latency and memory benchmarks a FollowerProcess starts the command
// line tool, and its reader thread takes in the report lines while the benchmark's own thread
// makes the files. The number that Bytes packs into a payload comes back in the report line, which
// pairs a line's arrival with the moment its file was complete. The stop benchmark instead runs a
// Follower on a thread of this process. Each benchmark pauses first so that the follower can
// start, and ends the follower before its folder is removed.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A ZEB-3 position for every number below 65,536, each its own.
std::string Bytes(unsigned number) {
    // The two number bytes are appended as single characters, so a zero byte is kept: 291 is
    // 0x0123 and gives the bytes 01 and 23.
    return std::string("\x11\x3C\x7B\xDE") + static_cast<char>(number >> 8) +
           static_cast<char>(number & 0xFF) + "\xC8\x7A\x2A";
}

// The process id keeps runs at the same time apart, and leftovers under the same name are cleared
// first. "outside" lies beside "in" on the same file system, so a file written there can be
// renamed into "in" in one step and never shows up half written.
std::filesystem::path FreshFolder(const char* what) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("zeb-follow-bench-" + std::string(what) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "in");
    std::filesystem::create_directories(folder / "outside");
    return folder;
}

// The follower with its standard output on a pipe that a thread reads: the
// moment each report line arrives, by the number in its payload.
class FollowerProcess {
public:
    FollowerProcess(const std::filesystem::path& folder, bool poll, std::size_t expected)
        : m_arrived(expected) {
        int pipe[2];
        if (::pipe(pipe) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipe[0]);
        // Must outlive the posix_spawn call, since the argument list holds a pointer into it.
        const std::string target = folder.string();
        std::vector<const char*> arguments = {ZEB_CLI_PATH, "--follow", target.c_str(), "--json"};
        if (poll) arguments.push_back("--poll");
        arguments.push_back(nullptr);
        posix_spawn(&m_pid, ZEB_CLI_PATH, &actions, nullptr, const_cast<char* const*>(arguments.data()),
                    environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipe[1]);
        // The parent's write end is closed by now, leaving only the child's copies. Were it still
        // open, read would never return 0 after the child's exit and the join in the destructor
        // would hang.
        m_reader = std::thread([this, in = pipe[0]] { Read(in); });
    }

    // The order matters: the child's end closes the pipe, which ends Read's loop, and only then
    // can the join return. waitpid also reaps the child.
    ~FollowerProcess() {
        ::kill(m_pid, SIGTERM);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_reader.join();
    }

    std::size_t Count() const { return m_count.load(); }
    // Read fills a line's slot before it raises m_count, so a caller that has seen Count reach the
    // number of lines it waits for can read their slots without a lock.
    const std::vector<Clock::time_point>& Arrived() const { return m_arrived; }
    pid_t Pid() const { return m_pid; }

private:
    // {"input":"...","payload":"113C7BDE0123C87A2A",...}: the four digits.
    void Read(int in) {
        // Keeps the tail of a line that one read cut off until the next read completes it.
        std::string pending;
        char buffer[1 << 16];
        ssize_t count = 0;
        while ((count = ::read(in, buffer, sizeof buffer)) > 0) {
            pending.append(buffer, static_cast<std::size_t>(count));
            // One time serves every line that this read completes, taken before parsing so that
            // the parsing does not add to it.
            const auto now = Clock::now();
            std::size_t end = 0;
            while ((end = pending.find('\n')) != std::string::npos) {
                const auto at = pending.find("\"payload\":\"113C7BDE");
                // The search runs over all of the pending text, so a match past this line's end
                // belongs to a later line and is left for its turn.
                if (at != std::string::npos && at < end) {
                    // The text searched for is 19 characters long, so the four digits start right
                    // after it: "0123" read as hexadecimal gives 291.
                    const unsigned number = std::stoul(pending.substr(at + 19, 4), nullptr, 16);
                    // With an expected count of 0, as the memory benchmark passes, no time is
                    // stored and lines are only counted.
                    if (number < m_arrived.size()) m_arrived[number] = now;
                }
                pending.erase(0, end + 1);
                ++m_count;
            }
        }
        ::close(in);
    }

    pid_t m_pid = -1;
    std::vector<Clock::time_point> m_arrived;
    std::atomic<std::size_t> m_count{0};
    std::thread m_reader;
};

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

void BM_FollowLatency(benchmark::State& state) {
    const long rate = state.range(0);  // files a second; 0: as fast as they can be made
    const auto count = static_cast<unsigned>(state.range(1));
    const bool poll = state.range(2) != 0;
    std::vector<double> latencies;
    for (auto _ : state) {
        const std::filesystem::path folder = FreshFolder("latency");
        auto follower = std::make_unique<FollowerProcess>(folder / "in", poll, count);
        std::this_thread::sleep_for(500ms);  // listed, waiting
        std::vector<Clock::time_point> complete(count);
        const auto start = Clock::now();
        for (unsigned number = 0; number < count; ++number) {
            // Each file is due at a time reckoned from the start, so one late file does not delay
            // the rest: at 100 a second, number 250 is due after 2.5 s. The LL keeps the product
            // from overflowing 32 bits.
            if (rate > 0) std::this_thread::sleep_until(start + std::chrono::microseconds(1'000'000LL * number / rate));
            const std::string name = "300234010753370_" + std::to_string(number) + ".sbd";
            std::ofstream(folder / "outside" / name, std::ios::binary) << Bytes(number);
            std::filesystem::rename(folder / "outside" / name, folder / "in" / name);
            complete[number] = Clock::now();
        }
        const auto deadline = Clock::now() + 120s;
        while (follower->Count() < count && Clock::now() < deadline) std::this_thread::sleep_for(5ms);
        if (follower->Count() < count) state.SkipWithError("not every report came");
        for (unsigned number = 0; number < count; ++number)
            latencies.push_back(Milliseconds(follower->Arrived()[number] - complete[number]));
        follower.reset();
        std::filesystem::remove_all(folder);
    }
    std::sort(latencies.begin(), latencies.end());
    if (latencies.empty()) return;
    // The indexes need the sorted order: of 1,000 values the median is at 500 and the 99th
    // percentile at 990.
    state.counters["median_ms"] = latencies[latencies.size() / 2];
    state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100];
    state.counters["max_ms"] = latencies.back();
    state.SetLabel(poll ? "polling" : "inotify");
}
BENCHMARK(BM_FollowLatency)
    ->ArgNames({"per_second", "files", "poll"})
    ->Args({100, 1000, 0})
    ->Args({0, 10000, 0})
    ->Args({100, 1000, 1})
    ->Args({0, 10000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// Takes the figure from the kernel's status text; stol skips the blanks before the number and
// stops at the unit. Gives 0 when the process or the line is not there.
long ResidentKibibytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    return 0;
}

// A million files arriving, made in the folder as fast as they can be:
// the follower's resident memory when it has taken each quarter.
void BM_FollowMemory(benchmark::State& state) {
    const auto count = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        const std::filesystem::path folder = FreshFolder("memory");
        auto process = std::make_unique<FollowerProcess>(folder / "in", false, 0);
        FollowerProcess& follower = *process;
        std::this_thread::sleep_for(500ms);
        state.counters["start_MiB"] = ResidentKibibytes(follower.Pid()) / 1024.0;
        unsigned quarter = 1;
        for (unsigned number = 0; number < count; ++number) {
            std::ofstream(folder / "in" / ("300234010753370_" + std::to_string(number) + ".sbd"),
                          std::ios::binary)
                << Bytes(number & 0xFFFF);
            // For a million files this holds after 250,000, 500,000, 750,000 and 1,000,000.
            // Writing then waits until as many lines have been counted, so the memory is read with
            // no backlog.
            if (number + 1 == count * quarter / 4) {
                while (follower.Count() < number + 1) std::this_thread::sleep_for(10ms);
                state.counters["at_" + std::to_string(quarter * 25) + "%_MiB"] =
                    ResidentKibibytes(follower.Pid()) / 1024.0;
                ++quarter;
            }
        }
        // Growth since the start spread over the files; the key must match the one built above for
        // the fourth quarter.
        state.counters["bytes_a_name"] =
            (state.counters["at_100%_MiB"] - state.counters["start_MiB"]) * 1024 * 1024 / count;
        process.reset();
        std::filesystem::remove_all(folder);
    }
}
BENCHMARK(BM_FollowMemory)->Arg(1000000)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

class Quiet : public FollowSink {
public:
    bool Take(WalkedInput) override { return true; }
};

// Stop() from another thread, as the message list's window asks it, until
// Run has returned.
void BM_FollowerStop(benchmark::State& state) {
    const std::filesystem::path folder = FreshFolder("stop");
    std::vector<double> stops;
    for (auto _ : state) {
        FollowOptions options;
        options.target = (folder / "in").string();
        options.method = state.range(0) != 0 ? WatchMethod::Polling : WatchMethod::System;
        Follower follower(options);
        Quiet sink;
        // The thread uses the follower and the sink by reference, so it must be joined before
        // either goes out of scope.
        std::thread thread([&] { follower.Run(sink); });
        std::this_thread::sleep_for(20ms);
        const auto asked = Clock::now();
        follower.Stop();
        thread.join();
        stops.push_back(Milliseconds(Clock::now() - asked));
    }
    std::filesystem::remove_all(folder);
    std::sort(stops.begin(), stops.end());
    state.counters["median_ms"] = stops[stops.size() / 2];
    state.counters["max_ms"] = stops.back();
}
BENCHMARK(BM_FollowerStop)->ArgNames({"poll"})->Arg(0)->Arg(1)->Iterations(50)->UseRealTime();

}  // namespace
