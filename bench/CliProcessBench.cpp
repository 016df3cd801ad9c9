// The command-line decoder as a whole process, as a batch job runs it:
// `zeb4decode-cli --lines --format F < payloads.txt > /dev/null`, for every
// format, with a million seeded random payloads and a tenth of that. Reports
// payloads and bytes of output per second of the process's CPU time, and the
// process's peak memory, which must not grow with the count.
//
// ZEB_CLI_BASELINE=<path of another zeb4decode-cli> runs the same
// benchmarks with that program too, one after the other, so that a change
// is measured side by side with the build before it.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/PayloadSource.h"

namespace {

constexpr std::uint64_t kSeed = 20270102;

std::filesystem::path TempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("zeb-cli-bench-" + std::to_string(::getpid()) + "-" + name);
}

// One file of `count` payloads a line, made once per count and removed at exit.
std::string PayloadFile(long count) {
    static std::vector<std::filesystem::path> made;
    const auto path = TempPath(std::to_string(count));
    if (!std::filesystem::exists(path)) {
        std::ofstream file(path);
        PayloadSource source(kSeed);
        for (long i = 0; i < count; ++i) file << source.NextDigits() << '\n';
        if (made.empty()) std::atexit([] {
            for (const auto& file : made) std::filesystem::remove(file);
        });
        made.push_back(path);
    }
    return path.string();
}

struct ProcessResult {
    int status = -1;
    long peakKibibytes = 0;
    double cpuSeconds = 0.0;  // user and system time of the process
};

double Seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; }

// Runs the decoder with standard input from `inputPath` and standard output
// into `outputPath`.
ProcessResult RunDecoder(const std::vector<const char*>& arguments, const std::string& inputPath,
                         const std::string& outputPath) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inputPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    ProcessResult result;
    if (posix_spawn(&child, arguments[0], &actions, nullptr, const_cast<char* const*>(arguments.data()),
                    environ) == 0) {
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

struct Format {
    const char* name;
    std::vector<const char*> arguments;
};

const std::vector<Format>& Formats() {
    static const std::vector<Format> formats = {
        {"text", {}},
        {"json", {"--json"}},
        {"csv", {"--format", "csv"}},
        {"geojson", {"--format", "geojson"}},
        {"kml", {"--format", "kml"}},
        {"gpx", {"--format", "gpx"}},
        {"geojson_track", {"--format", "geojson", "--track"}},
    };
    return formats;
}

// The output is measured once, into a file; the timed runs write to
// /dev/null, so that the disk's part is left out.
void BM_CliProcess(benchmark::State& state, const char* program) {
    const Format& format = Formats()[static_cast<std::size_t>(state.range(0))];
    const long count = state.range(1);
    const std::string input = PayloadFile(count);
    std::vector<const char*> arguments = {program, "--lines"};
    arguments.insert(arguments.end(), format.arguments.begin(), format.arguments.end());
    arguments.push_back(nullptr);

    const std::string output = TempPath("out").string();
    if (RunDecoder(arguments, input, output).status > 1) state.SkipWithError("the decoder failed");
    const auto bytes = static_cast<double>(std::filesystem::file_size(output));
    std::filesystem::remove(output);

    ProcessResult result;
    double cpuSeconds = 0.0;
    for (auto _ : state) {
        result = RunDecoder(arguments, input, "/dev/null");
        if (result.status > 1) state.SkipWithError("the decoder failed");
        cpuSeconds += result.cpuSeconds;
    }
    const double runs = static_cast<double>(state.iterations());
    state.SetLabel(format.name);
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["peak_KiB"] = static_cast<double>(result.peakKibibytes);
    // On a machine shared with other work the wall time overstates the cost;
    // the process's own CPU time is what one core spends.
    state.counters["per_cpu_second"] = runs * static_cast<double>(count) / std::max(cpuSeconds, 1e-9);
    state.counters["MB_per_cpu_second"] = runs * bytes / 1e6 / std::max(cpuSeconds, 1e-9);
}

void Register(const std::string& name, const char* program) {
    benchmark::RegisterBenchmark(name.c_str(), BM_CliProcess, program)
        ->ArgNames({"format", "payloads"})
        ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {100000, 1000000}})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(3);
}

const bool kRegistered = [] {
    Register("BM_CliProcess", ZEB_CLI_PATH);
    if (const char* baseline = std::getenv("ZEB_CLI_BASELINE"))
        Register("BM_CliProcessBaseline", baseline);
    return true;
}();

}  // namespace
