// The JSON report for any input name, notification texts, payload and bias:
// whatever bytes come in, the report is one line of valid JSON that parses
// back to the same texts, with invalid UTF-8 replaced as the JSON library
// replaces it.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "fields/DecodedMessage.h"
#include "intake/InputResolver.h"
#include "output/JsonReport.h"
#include "report/PayloadDecoder.h"
#include "decode/HexDigits.h"
#include "intake/InputEcho.h"
#include "fuzz/FuzzCheck.h"

namespace {

using Json = nlohmann::json;

// The text as it should read back: itself when it is valid UTF-8, else with
// the JSON library's own replacement of the invalid bytes. Plain ASCII is
// always valid, so most inputs skip the library's round trip.
std::string ReadBack(const std::string& text) {
    const bool ascii = std::all_of(text.begin(), text.end(),
                                   [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
    if (ascii) return text;
    return Json::parse(Json(text).dump(-1, ' ', false, Json::error_handler_t::replace))
        .get<std::string>();
}

// Reads one JSON object strictly (UTF-8 included) without building a tree,
// keeping its keys in order and the values of its text members: a tree of
// the whole report per input would cost more than the report itself.
class TopLevelReader : public nlohmann::json_sax<Json> {
public:
    std::vector<std::string> keys;
    std::map<std::string, std::string> texts;
    std::map<std::string, bool> nulls;

    bool null() override { return Value(true); }
    bool boolean(bool) override { return Value(false); }
    bool number_integer(number_integer_t) override { return Value(false); }
    bool number_unsigned(number_unsigned_t) override { return Value(false); }
    bool number_float(number_float_t, const string_t&) override { return Value(false); }
    bool string(string_t& value) override {
        if (m_depth == 1) texts[keys.back()] = value;
        return Value(false);
    }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        if (m_depth == 1) keys.push_back(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    bool Value(bool isNull) {
        if (m_depth == 1) nulls[keys.back()] = isNull;
        return m_depth > 0;
    }
    bool Open() {
        if (m_depth == 1) nulls[keys.back()] = false;
        ++m_depth;
        return true;
    }
    bool Close() {
        --m_depth;
        return true;
    }

    int m_depth = 0;
};

TopLevelReader ReadOneLine(const std::string& report) {
    ZEB_FUZZ_REQUIRE(!report.empty() && report.back() == '\n');
    ZEB_FUZZ_REQUIRE(report.find('\n') == report.size() - 1);
    ZEB_FUZZ_REQUIRE(report.front() == '{');
    TopLevelReader reader;
    ZEB_FUZZ_REQUIRE(Json::sax_parse(report, &reader));
    return reader;
}

void CheckDecoded(const std::string& input, const ResolvedInput& resolved,
                  std::int32_t biasLatitude, std::int32_t biasLongitude) {
    DecodedMessage message;
    PayloadDecoder::Decode(resolved.payload, biasLatitude, biasLongitude, message);
    std::ostringstream out;
    JsonReport(out).WriteDecoded(input, resolved, message);
    TopLevelReader object = ReadOneLine(out.str());
    ZEB_FUZZ_REQUIRE(object.keys == (std::vector<std::string>{"input", "payload", "time", "esn",
                                                              "page", "gateway", "zeb1", "zeb3",
                                                              "bgan"}));
    ZEB_FUZZ_REQUIRE(object.nulls["gateway"]);  // from no mail
    ZEB_FUZZ_REQUIRE(object.texts["input"] == ReadBack(input));
    ZEB_FUZZ_REQUIRE(object.texts["time"] == ReadBack(resolved.timeText));
    ZEB_FUZZ_REQUIRE(object.texts["esn"] == ReadBack(resolved.esnText));
    ZEB_FUZZ_REQUIRE(object.texts["payload"] == HexDigits(resolved.payload));
    ZEB_FUZZ_REQUIRE(!object.nulls["zeb1"]);
    ZEB_FUZZ_REQUIRE(object.nulls["zeb3"] == (object.texts["page"] != "zeb3"));
    ZEB_FUZZ_REQUIRE(object.nulls["bgan"] == (object.texts["page"] != "bgan"));
}

void CheckError(const std::string& input, const std::string& error) {
    std::ostringstream out;
    JsonReport(out).WriteError(input, error);
    TopLevelReader object = ReadOneLine(out.str());
    ZEB_FUZZ_REQUIRE(object.keys == (std::vector<std::string>{"input", "error"}));
    // A refused input is named cut short, as on standard error.
    ZEB_FUZZ_REQUIRE(object.texts["input"] == ReadBack(InputEcho::Cut(input)));
    ZEB_FUZZ_REQUIRE(object.texts["error"] == ReadBack(error));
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
    CheckDecoded(input, resolved, biasLatitude, biasLongitude);
    CheckError(input, provider.ConsumeRemainingBytesAsString());
    return 0;
}
