// The message list's work that the window's thread does, and how soon a
// reading stops: rows merged into a sorted list of 100,000 as a poll takes
// them, against the sort of all the rows each poll did before; the filter
// over 100,000 rows; and a cancel of a reading inside a text of 8 GiB
// without a line end, from Cancel until the reader's thread has ended.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "batch/MessageListReader.h"
#include "batch/MessageListView.h"
#include "decode/HexDigits.h"
#include "report/PayloadDecoder.h"

namespace {

constexpr int kRows = 100000;
constexpr int kPollRows = 500;  // about what a poll of 50 ms takes from a fast reading
constexpr int kMomsnColumn = 2;
constexpr int kKindColumn = 4;

std::vector<MessageRow> Rows(int count, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<MessageRow> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        MessageRow row;
        Payload payload{};
        for (auto& byte : payload) byte = static_cast<std::uint8_t>(random());
        row.momsn = std::to_string(random() % 1000000);
        row.imei = "300234010753370";
        row.source = row.imei + "_" + row.momsn + ".sbd";
        row.input = "/d/" + row.source;
        row.resolved = ResolvedInput{payload, {}, {}};
        row.message.emplace();
        PayloadDecoder::Decode(payload, 0, 0, *row.message);
        rows.push_back(std::move(row));
    }
    return rows;
}

// One poll's rows merged into a list of 100,000 sorted by a column.
void BM_PollMergedIntoASortedList(benchmark::State& state) {
    const std::vector<MessageRow> base = Rows(kRows, 1);
    const std::vector<MessageRow> poll = Rows(kPollRows, 2);
    const int column = static_cast<int>(state.range(0));
    // Made and let go while the clock stands.
    auto view = std::make_unique<MessageListView>();
    for (auto _ : state) {
        state.PauseTiming();
        view = std::make_unique<MessageListView>();
        view->Add(base);
        view->SetSort(column, true);
        std::vector<MessageRow> rows = poll;
        state.ResumeTiming();
        benchmark::DoNotOptimize(view->Add(std::move(rows)));
    }
}
BENCHMARK(BM_PollMergedIntoASortedList)->Arg(kMomsnColumn)->Arg(kKindColumn)->Unit(benchmark::kMillisecond)->Iterations(10);

// What each poll cost before: every row sorted again.
void BM_SortOfTheWholeList(benchmark::State& state) {
    MessageListView view;
    view.Add(Rows(kRows, 1));
    const int column = static_cast<int>(state.range(0));
    bool ascending = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(view.SetSort(column, ascending));
        ascending = !ascending;
    }
}
BENCHMARK(BM_SortOfTheWholeList)->Arg(kMomsnColumn)->Arg(kKindColumn)->Unit(benchmark::kMillisecond);

// The first filter over 100,000 rows reads every row's cells; each key
// typed after it reads them again only as the filter's tests.
void BM_FilterFirstKey(benchmark::State& state) {
    const std::vector<MessageRow> rows = Rows(kRows, 1);
    auto view = std::make_unique<MessageListView>();
    for (auto _ : state) {
        state.PauseTiming();
        view = std::make_unique<MessageListView>();
        view->Add(rows);
        state.ResumeTiming();
        benchmark::DoNotOptimize(view->SetFilter("k"));
    }
}
BENCHMARK(BM_FilterFirstKey)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FilterNextKey(benchmark::State& state) {
    MessageListView view;
    view.Add(Rows(kRows, 1));
    view.SetFilter("k");
    const std::string filters[] = {"kind:position", "battery<20", "alarm"};
    std::size_t next = 0;
    for (auto _ : state) benchmark::DoNotOptimize(view.SetFilter(filters[next++ % 3]));
}
BENCHMARK(BM_FilterNextKey)->Unit(benchmark::kMillisecond);

std::string HugeText() {
    static const std::filesystem::path path = [] {
        std::random_device seed;
        const std::filesystem::path file =
            std::filesystem::temp_directory_path() / ("zeb-list-bench-" + std::to_string(seed()) + ".txt");
        std::ofstream(file, std::ios::binary).close();
        std::filesystem::resize_file(file, std::uintmax_t{8} << 30);
        return file;
    }();
    static const struct Remover {
        ~Remover() {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
    } remover;
    return path.string();
}

// From Cancel until the thread has ended, with the reader well inside the file.
void BM_CancelInsideAHugeText(benchmark::State& state) {
    const std::string huge = HugeText();
    for (auto _ : state) {
        state.PauseTiming();
        auto reader = std::make_unique<MessageListReader>(std::vector<std::string>{huge});
        while (reader->GetProgress().fileBytesRead < (std::uint64_t{64} << 20))
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        reader->Cancel();
        reader.reset();  // joins: what a window closing waits for
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_CancelInsideAHugeText)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
