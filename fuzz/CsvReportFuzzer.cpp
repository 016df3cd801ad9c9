// The CSV report for any input names, notification texts, payloads and bias:
// whatever bytes come in, the file reads back under RFC 4180 as the header and
// one row per report, each with as many cells as the header, and the input
// and error cells hold the texts as the text report shows them: control
// characters and bytes that are no UTF-8 escaped, a spreadsheet formula
// behind a quote.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "output/CsvReport.h"
#include "intake/InputEcho.h"
#include "fuzz/FuzzCheck.h"
#include "report/PayloadDecoder.h"
#include "report/Utf8Text.h"

namespace {

using Row = std::vector<std::string>;

// A strict RFC 4180 reader: quoted cells double their quotes, rows end in
// CRLF, and nothing is left over.
std::vector<Row> ReadCsv(const std::string& text) {
    std::vector<Row> rows;
    Row row;
    std::string cell;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '"') {
            for (++at;; ++at) {
                ZEB_FUZZ_REQUIRE(at < text.size());
                if (text[at] != '"') {
                    cell += text[at];
                    continue;
                }
                if (at + 1 < text.size() && text[at + 1] == '"') {
                    cell += '"';
                    ++at;
                    continue;
                }
                ++at;
                break;
            }
        } else {
            while (at < text.size() && text[at] != ',' && text[at] != '\r') {
                ZEB_FUZZ_REQUIRE(text[at] != '"' && text[at] != '\n');
                cell += text[at++];
            }
        }
        ZEB_FUZZ_REQUIRE(at < text.size());
        row.push_back(std::move(cell));
        cell.clear();
        if (text[at] == ',') {
            ++at;
            continue;
        }
        ZEB_FUZZ_REQUIRE(text.compare(at, 2, "\r\n") == 0);
        at += 2;
        rows.push_back(std::move(row));
        row.clear();
    }
    return rows;
}

std::string AsShown(const std::string& text) {
    const std::string shown = Utf8Text::EscapeControls(text);
    const char first = shown.empty() ? '\0' : shown.front();
    const bool formula = first == '=' || first == '@' || first == '\t' || first == '\r' ||
                         ((first == '+' || first == '-') && shown.size() > 1);
    return formula ? "'" + shown : shown;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    ResolvedInput resolved;
    provider.ConsumeData(resolved.payload.data(), resolved.payload.size());
    const auto biasLatitude = provider.ConsumeIntegral<std::int32_t>();
    const auto biasLongitude = provider.ConsumeIntegral<std::int32_t>();
    const std::string input = provider.ConsumeRandomLengthString();
    resolved.timeText = provider.ConsumeRandomLengthString();
    resolved.esnText = provider.ConsumeRandomLengthString();
    const std::string failedInput = provider.ConsumeRandomLengthString();
    const std::string error = provider.ConsumeRemainingBytesAsString();

    std::ostringstream out;
    {
        CsvReport report(out);
        DecodedMessage message;
        PayloadDecoder::Decode(resolved.payload, biasLatitude, biasLongitude, message);
        report.WriteDecoded(input, resolved, message);
        report.WriteError(failedInput, error);
        report.Finish();
    }
    const std::vector<Row> rows = ReadCsv(out.str());
    ZEB_FUZZ_REQUIRE(rows.size() == 3);
    ZEB_FUZZ_REQUIRE(rows[0] == CsvReport::Columns());
    for (const Row& row : rows) ZEB_FUZZ_REQUIRE(row.size() == rows[0].size());
    ZEB_FUZZ_REQUIRE(rows[1].front() == AsShown(input));
    ZEB_FUZZ_REQUIRE(rows[1].back().empty());
    ZEB_FUZZ_REQUIRE(rows[2].front() == AsShown(InputEcho::Cut(failedInput)));
    ZEB_FUZZ_REQUIRE(rows[2].back() == AsShown(error));
    return 0;
}
