#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "output/ReportWriter.h"

// One JSON object per input, one per line (JSON Lines), keys in a fixed order.
// Flags are booleans, coordinates {"value", "text", "degrees"} with the text
// that the page's edit shows and signed decimal degrees (null for the
// invalid-position values). Each object is written as a stream, straight into a
// buffer that is reused from one input to the next.
class JsonReport : public ReportWriter {
public:
    explicit JsonReport(std::ostream& out);

    void WriteDecoded(std::string_view input, const ResolvedInput& resolved,
                      const DecodedMessage& message) override;
    // The error object carries only the input (cut when long) and the reason.
    void WriteError(std::string_view input, std::string_view error) override;

private:
    using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

    void Begin();
    void End();
    // Keys are literals: their length is known without counting.
    template <std::size_t Size>
    void Key(const char (&key)[Size]) {
        m_writer.Key(key, Size - 1);
    }
    template <std::size_t Size>
    void Flag(const char (&key)[Size], std::int32_t flag) {
        Key(key);
        m_writer.Bool(flag != 0);
    }
    template <std::size_t Size>
    void Number(const char (&key)[Size], std::int64_t number) {
        Key(key);
        m_writer.Int64(number);
    }
    void Text(std::string_view text);
    void Coordinate(std::int32_t value, const std::string& text, std::int32_t kind);
    void Latitude(std::int32_t value);
    void Longitude(std::int32_t value);
    void Zeb1(const Zeb1Outcome& outcome, const Zeb1MessageFields& fields);
    void Zeb3(int type, const Zeb3Outcome& outcome, const Zeb3ReportFields& fields);
    void Bgan(const BganStatusFields& fields);
    template <typename Value, std::size_t Count>
    void Flags(const std::array<Value, Count>& flags);
    template <std::size_t Count>
    void Texts(const std::array<std::string, Count>& texts);

    std::ostream& m_out;
    rapidjson::StringBuffer m_buffer;
    Writer m_writer;
    std::string m_scratch;
};
