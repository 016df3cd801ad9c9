// The work that every keystroke in the payload box sets off, without the
// window: bringing the text into shape, converting it and running the three
// decoders in the main window's order.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "decode/BganStatusDecoder.h"
#include "decode/Zeb1MessageDecoder.h"
#include "decode/Zeb3ReportDecoder.h"
#include "intake/HexText.h"
#include "intake/NotificationText.h"

namespace {

// A ZEB-3 report of each kind, a BGAN status message and an invalid one;
// between them the ZEB-1 reading has all four kinds.
const char* const kPayloads[] = {
    "113C7BDE2D41C87A2A", "10000003FFFF0FFF00", "1203123456789ABCDE", "143412702D340E043C",
    "9E3C7BDEAD41C87A2A", "2E2C7DAB20B893058C", "038F0AFF01E4000506", "180000000000000000",
};

void DecodeAll(const Payload& payload, Zeb1MessageFields& zeb1, Zeb3ReportFields& zeb3,
               BganStatusFields& bgan) {
    Zeb1MessageDecoder::Decode(payload, zeb1);
    if (!Zeb3ReportDecoder::Decode(payload, zeb3).isReport) BganStatusDecoder::Decode(payload, bgan);
}

void BM_DecodeHexText(benchmark::State& state) {
    Zeb1MessageFields zeb1;
    Zeb3ReportFields zeb3;
    BganStatusFields bgan;
    std::size_t next = 0;
    for (auto _ : state) {
        const auto payload = HexTextToPayload(kPayloads[next++ % std::size(kPayloads)]);
        DecodeAll(*payload, zeb1, zeb3, bgan);
        benchmark::DoNotOptimize(zeb3);
    }
}
BENCHMARK(BM_DecodeHexText);

// The decode alone, as a keystroke costs it once the text is a payload: the
// three decoders on payloads of every page and kind, the fields reused as a
// page reuses its own.
void BM_DecodeAllThree(benchmark::State& state) {
    std::vector<Payload> payloads;
    for (const char* text : kPayloads) payloads.push_back(*HexTextToPayload(text));
    Zeb1MessageFields zeb1;
    Zeb3ReportFields zeb3;
    BganStatusFields bgan;
    std::size_t next = 0;
    for (auto _ : state) {
        DecodeAll(payloads[next++ % payloads.size()], zeb1, zeb3, bgan);
        benchmark::DoNotOptimize(zeb1);
        benchmark::DoNotOptimize(zeb3);
        benchmark::DoNotOptimize(bgan);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecodeAllThree);

// A pasted notification: the labels are searched for first.
void BM_DecodePastedNotification(benchmark::State& state) {
    std::string text =
        "MOMSN: 1234\r\nMTMSN: 0\r\nTime of Session (UTC): Tue Jan 19 03:14:07 2038\r\n"
        "Unix Time: 2147483647\r\nESN: 300234010753370\r\nPayload: 113C7BDE2D41C87A2A\r\n";
    text.append(static_cast<std::size_t>(state.range(0)), 'x');
    Zeb1MessageFields zeb1;
    Zeb3ReportFields zeb3;
    BganStatusFields bgan;
    for (auto _ : state) {
        const NotificationTexts scanned = ScanNotificationText(text);
        const auto payload = HexTextToPayload(scanned.payloadText);
        DecodeAll(*payload, zeb1, zeb3, bgan);
        benchmark::DoNotOptimize(scanned);
    }
}
BENCHMARK(BM_DecodePastedNotification)->Arg(0)->Arg(32767);

}  // namespace
