// Mail as a batch job reads it, side by side in one run on one mbox of
// gateway mails written by Python's mailbox package: the command line
// (`zeb4decode-cli --format csv box.mbox > /dev/null`, and with GeoJSON), the mail library's
// own bare loop over the same mails and attachments (gmime_bare_probe), and
// Python's mailbox and email packages pulling out the same attachments.
// Reports each process's CPU time and peak memory; with repetitions, their
// medians. The mbox of each count is written once and kept in the temporary
// folder, since Python takes a minute to write 100,000 mails.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

struct ProcessResult {
    int status = -1;
    long peakKibibytes = 0;
    double cpuSeconds = 0.0;
};

double Seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; }

ProcessResult Run(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    ProcessResult result;
    if (posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ) == 0) {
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

std::string Mailbox(long count) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("zeb-mail-bench-" + std::to_string(count) + ".mbox");
    if (!std::filesystem::exists(path)) {
        const auto partial = path.string() + ".partial";
        std::filesystem::remove(partial);
        Run({ZEB_PYTHON, ZEB_MAIL_BENCH_SCRIPT, "--write", std::to_string(count), partial});
        std::filesystem::rename(partial, path);
    }
    return path.string();
}

void Measure(benchmark::State& state, const std::vector<std::string>& command, long count) {
    ProcessResult result;
    for (auto _ : state) {
        result = Run(command);
        if (result.status != 0) state.SkipWithError("the process failed");
        state.SetIterationTime(result.cpuSeconds);
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["cpu_s"] = result.cpuSeconds;
    state.counters["peak_KiB"] = static_cast<double>(result.peakKibibytes);
}

void BM_MailCommandLineCsv(benchmark::State& state) {
    const long count = state.range(0);
    Measure(state, {ZEB_CLI_PATH, "--format", "csv", Mailbox(count)}, count);
}

// The same reading with the cheapest writer, which shows what the reading
// of mail costs beside the CSV writer's own part.
void BM_MailCommandLineGeoJson(benchmark::State& state) {
    const long count = state.range(0);
    Measure(state, {ZEB_CLI_PATH, "--format", "geojson", Mailbox(count)}, count);
}

void BM_MailBareGMimeLoop(benchmark::State& state) {
    const long count = state.range(0);
    Measure(state, {ZEB_BARE_GMIME_PROBE, Mailbox(count)}, count);
}

void BM_MailPythonMailbox(benchmark::State& state) {
    const long count = state.range(0);
    Measure(state, {ZEB_PYTHON, ZEB_MAIL_BENCH_SCRIPT, Mailbox(count)}, count);
}

// The time reported is each process's CPU time, which a machine shared with
// other work does not inflate as it does the wall time.
#define ZEB_MAIL_BENCHMARK(name)                          \
    BENCHMARK(name)                                       \
        ->ArgName("mails")                                \
        ->Arg(10000)                                      \
        ->Arg(100000)                                     \
        ->Unit(benchmark::kMillisecond)                   \
        ->UseManualTime()                                 \
        ->Iterations(1)                                   \
        ->Repetitions(3)                                  \
        ->ReportAggregatesOnly(true)

ZEB_MAIL_BENCHMARK(BM_MailCommandLineCsv);
ZEB_MAIL_BENCHMARK(BM_MailCommandLineGeoJson);
ZEB_MAIL_BENCHMARK(BM_MailBareGMimeLoop);
ZEB_MAIL_BENCHMARK(BM_MailPythonMailbox);

}  // namespace
