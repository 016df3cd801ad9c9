// Batch work on the command line: 100,000 payloads given as arguments, in
// runs of 1,000 arguments each, in both report formats. The reports go to a
// stream that discards them, so only the decoder's own work is measured.
#include <benchmark/benchmark.h>

#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/DecoderCli.h"

namespace {

constexpr int kPayloadsPerRun = 1000;
constexpr int kPayloadsInAll = 100000;

const char* const kPayloads[] = {
    "113C7BDE2D41C87A2A", "10000003FFFF0FFF00", "1203123456789ABCDE", "143412702D340E043C",
    "9E3C7BDEAD41C87A2A", "2E2C7DAB20B893058C", "038F0AFF01E4000506", "0x180000000000000000",
};

class DiscardingBuffer : public std::streambuf {
protected:
    int_type overflow(int_type ch) override { return traits_type::not_eof(ch); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

std::vector<const char*> Arguments(bool json) {
    std::vector<const char*> arguments = {"zeb4decode-cli"};
    if (json) arguments.push_back("--json");
    for (int i = 0; i < kPayloadsPerRun; ++i)
        arguments.push_back(kPayloads[static_cast<std::size_t>(i) % std::size(kPayloads)]);
    return arguments;
}

void BM_DecodeArgumentBatches(benchmark::State& state) {
    const std::vector<const char*> arguments = Arguments(state.range(0) != 0);
    DiscardingBuffer discard;
    std::ostream out(&discard);
    std::istringstream in;
    for (auto _ : state) {
        for (int run = 0; run < kPayloadsInAll / kPayloadsPerRun; ++run) {
            const int status = DecoderCli::Run(static_cast<int>(arguments.size()),
                                               arguments.data(), in, out, out);
            benchmark::DoNotOptimize(status);
        }
    }
    state.SetItemsProcessed(state.iterations() * kPayloadsInAll);
}
BENCHMARK(BM_DecodeArgumentBatches)
    ->ArgName("json")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
