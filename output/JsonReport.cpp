#include "output/JsonReport.h"

#include <algorithm>
#include <ostream>

#include "intake/InputEcho.h"
#include "report/Utf8Text.h"
#include "decode/HexDigits.h"
#include "geo/CCoordinate.h"
#include "geo/CoordinateText.h"
#include "geo/DecimalDegrees.h"
#include "report/DegreesText.h"

namespace {

const char* PageKey(ResultPage page) {
    switch (page) {
        case ResultPage::Zeb3Report: return "zeb3";
        case ResultPage::BganStatus: return "bgan";
        case ResultPage::InvalidMessage: break;
    }
    return "invalid";
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
}

}  // namespace

JsonReport::JsonReport(std::ostream& out) : m_out(out), m_writer(m_buffer) {}

void JsonReport::Begin() {
    m_buffer.Clear();
    m_writer.Reset(m_buffer);
    m_writer.StartObject();
}

void JsonReport::End() {
    m_writer.EndObject();
    m_buffer.Put('\n');
    m_out.write(m_buffer.GetString(), static_cast<std::streamsize>(m_buffer.GetSize()));
}

// Inputs, notification texts and file messages need not be valid UTF-8; such
// bytes are replaced rather than letting one input spoil the line.
void JsonReport::Text(std::string_view text) {
    if (!IsAscii(text)) {
        m_scratch.clear();
        Utf8Text::AppendReplacingInvalid(m_scratch, text);
        text = m_scratch;
    }
    m_writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

// {"value": thousandths of an arc-minute, "text": what the page's edit shows,
// "degrees": six decimals, written as digits so that none is lost or added}
void JsonReport::Coordinate(std::int32_t value, const std::string& text, std::int32_t kind) {
    m_writer.StartObject();
    Key("value");
    m_writer.Int(value);
    Key("text");
    Text(text);
    Key("degrees");
    const std::string degrees = DegreesText(DecimalDegrees(value, kind));
    if (degrees.empty()) m_writer.Null();
    else m_writer.RawValue(degrees.data(), degrees.size(), rapidjson::kNumberType);
    m_writer.EndObject();
}

void JsonReport::Latitude(std::int32_t value) {
    Coordinate(value, LatitudeText(value), CCoordinate::kLatitudeKind);
}

void JsonReport::Longitude(std::int32_t value) {
    Coordinate(value, LongitudeText(value), CCoordinate::kLongitudeKind);
}

void JsonReport::WriteDecoded(std::string_view input, const ResolvedInput& resolved,
                              const DecodedMessage& message) {
    Begin();
    Key("input");
    Text(input);
    Key("payload");
    Text(HexDigits(message.payload));
    Key("time");
    Text(resolved.timeText);
    Key("esn");
    Text(resolved.esnText);
    Key("page");
    m_writer.String(PageKey(message.page));
    Key("zeb1");
    Zeb1(message.zeb1Outcome, message.zeb1);
    Key("zeb3");
    if (message.page == ResultPage::Zeb3Report)
        Zeb3(Zeb3ReportDecoder::MessageType(message.payload), message.zeb3Outcome, message.zeb3);
    else
        m_writer.Null();
    Key("bgan");
    if (message.page == ResultPage::BganStatus) Bgan(message.bgan);
    else m_writer.Null();
    End();
}

void JsonReport::WriteError(std::string_view input, std::string_view error) {
    Begin();
    Key("input");
    Text(InputEcho::Cut(input));
    Key("error");
    Text(error);
    End();
}
