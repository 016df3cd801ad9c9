// The command-line decoder as a whole process, as a batch job runs it:
// `zeb4decode-cli --lines [--json | --format F] < payloads.txt > /dev/null`, with a
// million payloads and a tenth of that. Reports payloads per second of wall
// time and per second of the process's CPU time, and the process's peak
// memory, which must not grow with the count.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

const char* const kPayloads[] = {
    "113C7BDE2D41C87A2A", "10000003FFFF0FFF00", "1203123456789ABCDE", "143412702D340E043C",
    "9E3C7BDEAD41C87A2A", "2E2C7DAB20B893058C", "038F0AFF01E4000506", "0x180000000000000000",
};

// One file of `count` payloads a line, made once per count.
std::string PayloadFile(long count) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("zeb-cli-bench-" + std::to_string(::getpid()) + "-" + std::to_string(count));
    if (!std::filesystem::exists(path)) {
        std::ofstream file(path);
        for (long i = 0; i < count; ++i) file << kPayloads[i % std::size(kPayloads)] << '\n';
    }
    return path.string();
}

struct ProcessResult {
    int status = -1;
    long peakKibibytes = 0;
    double cpuSeconds = 0.0;  // user and system time of the process
};

double Seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; }

// Runs the decoder with standard input from `inputPath` and output discarded.
ProcessResult RunDecoder(const std::vector<const char*>& arguments, const std::string& inputPath) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inputPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    ProcessResult result;
    if (posix_spawn(&child, ZEB_CLI_PATH, &actions, nullptr,
                    const_cast<char* const*>(arguments.data()), environ) == 0) {
        int status = 0;
        rusage usage{};
        ::wait4(child, &status, 0, &usage);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.peakKibibytes = usage.ru_maxrss;
        result.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    }
    posix_spawn_file_actions_destroy(&actions);
    return result;
}

void BM_CliProcessLines(benchmark::State& state) {
    const bool json = state.range(0) != 0;
    const long count = state.range(1);
    const std::string input = PayloadFile(count);
    std::vector<const char*> arguments = {ZEB_CLI_PATH, "--lines"};
    if (json) arguments.push_back("--json");
    arguments.push_back(nullptr);
    ProcessResult result;
    double cpuSeconds = 0.0;
    for (auto _ : state) {
        result = RunDecoder(arguments, input);
        if (result.status != 0) state.SkipWithError("the decoder failed");
        cpuSeconds += result.cpuSeconds;
    }
    std::filesystem::remove(input);
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["peak_KiB"] = static_cast<double>(result.peakKibibytes);
    // On a machine shared with other work the wall time overstates the cost;
    // the process's own CPU time is what one core spends.
    state.counters["per_cpu_second"] =
        static_cast<double>(state.iterations() * count) / std::max(cpuSeconds, 1e-9);
}
BENCHMARK(BM_CliProcessLines)
    ->ArgNames({"json", "payloads"})
    ->ArgsProduct({{0, 1}, {100000, 1000000}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// The other formats, each streamed the same way; the maps place the ZEB-3
// positions among the payloads and count the rest on standard error.
const char* const kFormats[] = {"csv", "geojson", "kml", "gpx"};

void BM_CliProcessFormat(benchmark::State& state) {
    const char* format = kFormats[state.range(0)];
    const bool track = state.range(1) != 0;
    const long count = state.range(2);
    const std::string input = PayloadFile(count);
    std::vector<const char*> arguments = {ZEB_CLI_PATH, "--lines", "--format", format};
    if (track) arguments.push_back("--track");
    arguments.push_back(nullptr);
    ProcessResult result;
    double cpuSeconds = 0.0;
    for (auto _ : state) {
        result = RunDecoder(arguments, input);
        if (result.status != 0) state.SkipWithError("the decoder failed");
        cpuSeconds += result.cpuSeconds;
    }
    std::filesystem::remove(input);
    state.SetLabel(format);
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["peak_KiB"] = static_cast<double>(result.peakKibibytes);
    state.counters["per_cpu_second"] =
        static_cast<double>(state.iterations() * count) / std::max(cpuSeconds, 1e-9);
}
BENCHMARK(BM_CliProcessFormat)
    ->ArgNames({"format", "track", "payloads"})
    ->ArgsProduct({{0, 1, 2, 3}, {0}, {100000, 1000000}})
    ->Args({1, 1, 100000})
    ->Args({1, 1, 1000000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
