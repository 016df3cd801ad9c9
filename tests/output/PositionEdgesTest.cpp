// Every output of a position at the edges of what a place is, for both
// families and with and without a bias: the text, the degrees of the JSON
// report and of the text report, the three maps and the message list's
// Position column all follow the one rule of CoordinatePlace.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>

#include "batch/MessageColumns.h"
#include "decode/Zeb3ReportLayout.h"
#include "geo/FixedText.h"
#include "geo/TextTrim.h"
#include "output/MapTally.h"
#include "output/ReportFormats.h"
#include "output/ReportWriter.h"
#include "report/MessageTextReport.h"
#include "report/PayloadDecoder.h"
#include "tests/geo/CoordinateEdges.h"

namespace {

constexpr std::int32_t kDegree = 60000;
// The axis not under test holds an ordinary place.
constexpr std::int32_t kOtherLatitude = 10 * kDegree, kOtherLongitude = 20 * kDegree;
const char* const kOtherLatitudeText = "10-00.000N";
const char* const kOtherLongitudeText = "20-00.000E";
// With a bias, the raw value lies 60 degrees away and the bias brings it back.
constexpr std::int32_t kBiasDegrees = 60;

void PutBits(Payload& payload, BitField field, std::uint32_t value) {
    ASSERT_LT(value, 1u << field.width) << "the bits cannot hold " << value;
    payload[field.byte] = static_cast<std::uint8_t>(payload[field.byte] | value << field.firstBit);
}

void PutCoordinate(Payload& payload, const Zeb3Layout::PackedCoordinate& bits, int sign, int degrees,
                   int minutes, int thousandths) {
    PutBits(payload, bits.sign, sign < 0 ? 1 : 0);
    PutBits(payload, bits.degrees, static_cast<std::uint32_t>(degrees));
    PutBits(payload, bits.minutes, static_cast<std::uint32_t>(minutes));
    PutBits(payload, bits.thousandthsHigh, static_cast<std::uint32_t>(thousandths >> 8));
    PutBits(payload, bits.thousandthsLow, static_cast<std::uint32_t>(thousandths & 0xFF));
}

void PutValue(Payload& payload, const Zeb3Layout::PackedCoordinate& bits, std::int32_t value) {
    const std::int32_t magnitude = value < 0 ? -value : value;
    PutCoordinate(payload, bits, value < 0 ? -1 : 1, magnitude / kDegree, magnitude / 1000 % 60,
                  magnitude % 1000);
}

// A ZEB-3 position report with a valid fix.
Payload Zeb3Position() {
    Payload payload{};
    PutBits(payload, Zeb3Layout::kType, 17);
    PutBits(payload, {3, 7}, 1);  // valid
    return payload;
}

struct Axis {
    const CoordinateEdge* edge;
    int sign;
    bool latitude() const { return edge->kind == CCoordinate::kLatitudeKind; }
};

// What every output must show of the position.
struct Expected {
    std::string latitudeText, longitudeText;
    std::string latitudeDegrees, longitudeDegrees;  // empty for none
    CoordinatePlace place;
};

Expected ExpectedOf(const Axis& axis) {
    const bool latitude = axis.latitude();
    Expected expected{latitude ? axis.edge->Text(axis.sign) : kOtherLatitudeText,
                      latitude ? kOtherLongitudeText : axis.edge->Text(axis.sign),
                      latitude ? axis.edge->Degrees(axis.sign) : "10.000000",
                      latitude ? "20.000000" : axis.edge->Degrees(axis.sign), axis.edge->place};
    return expected;
}

std::string DegreesOf(const nlohmann::json& coordinate) {
    return coordinate["degrees"].is_null() ? std::string() : FixedText(coordinate["degrees"].get<double>(), 6);
}

std::string Written(const char* format, MapFamily family, const DecodedMessage& message,
                    MapTally* tally = nullptr) {
    std::ostringstream out;
    const auto writer = ReportFormats::Named(format)->make(out, WriterSettings{family, false});
    writer->WriteDecoded("edge", ResolvedInput{message.payload, {}, {}}, message);
    writer->Finish();
    if (tally != nullptr) *tally = *writer->Tally();
    return out.str();
}

void ExpectJson(const DecodedMessage& message, MapFamily family, const Expected& expected) {
    const auto json = nlohmann::json::parse(Written("json", family, message));
    const auto& reading = family == MapFamily::Zeb3 ? json["zeb3"] : json["zeb1"];
    const auto& latitude = family == MapFamily::Zeb3 ? reading["adjustedLatitude"] : reading["latitude"];
    const auto& longitude = family == MapFamily::Zeb3 ? reading["adjustedLongitude"] : reading["longitude"];
    EXPECT_EQ(latitude["text"], expected.latitudeText);
    EXPECT_EQ(longitude["text"], expected.longitudeText);
    EXPECT_EQ(DegreesOf(latitude), expected.latitudeDegrees);
    EXPECT_EQ(DegreesOf(longitude), expected.longitudeDegrees);
}

// The text report's row of degrees for the position that a map would take.
std::string DegreesRow(const DecodedMessage& message, MapFamily family) {
    const std::string label = family == MapFamily::Zeb3 ? "Adjusted Degrees:" : "Degrees:";
    std::istringstream report(MessageTextReport::Text("edge", "", "", message));
    for (std::string line; std::getline(report, line);) {
        const auto at = line.find_first_not_of(' ');
        if (line.compare(at, label.size(), label) == 0)
            return line.substr(line.find_first_not_of(' ', at + label.size()));
    }
    return "(no row)";
}

void ExpectTextReport(const DecodedMessage& message, MapFamily family, const Expected& expected) {
    const std::string row = DegreesRow(message, family);
    switch (expected.place) {
        case CoordinatePlace::Place:
            EXPECT_EQ(row, expected.latitudeDegrees + ", " + expected.longitudeDegrees);
            break;
        case CoordinatePlace::InvalidPosition: EXPECT_EQ(row, "none (invalid position)"); break;
        case CoordinatePlace::OutOfRange: EXPECT_EQ(row, "none (out of range)"); break;
    }
}

void ExpectMaps(const DecodedMessage& message, MapFamily family, const Expected& expected) {
    const std::string lat = expected.latitudeDegrees, lon = expected.longitudeDegrees;
    // GPX takes longitudes below 180 only, and KML writes the meridian as GPX
    // does; GeoJSON keeps the 180 that RFC 7946 allows.
    const std::string halfOpenLon = lon == "180.000000" ? "-180.000000" : lon;
    const struct {
        const char* format;
        std::string point;
    } maps[] = {
        {"geojson", "\"coordinates\":[" + lon + "," + lat + "]"},
        {"kml", "<Point><coordinates>" + halfOpenLon + "," + lat + "</coordinates></Point>"},
        {"gpx", "<wpt lat=\"" + lat + "\" lon=\"" + halfOpenLon + "\">"},
    };
    for (const auto& map : maps) {
        SCOPED_TRACE(map.format);
        MapTally tally;
        const std::string file = Written(map.format, family, message, &tally);
        if (expected.place == CoordinatePlace::Place) {
            EXPECT_EQ(tally.placed, 1u);
            EXPECT_NE(file.find(map.point), std::string::npos) << file;
            continue;
        }
        EXPECT_EQ(tally.placed, 0u);
        const MapSkip reason =
            expected.place == CoordinatePlace::OutOfRange ? MapSkip::OutOfRange : MapSkip::InvalidPosition;
        EXPECT_EQ(tally.leftOff[static_cast<std::size_t>(reason)], 1u) << tally.LeftOffText();
    }
}

// The list reads its rows undecoded by a bias and applies the page's bias.
void ExpectListColumn(const Payload& payload, MapFamily family, std::int32_t biasLatitude,
                      std::int32_t biasLongitude, const Expected& expected) {
    MessageRow row;
    row.resolved = ResolvedInput{payload, {}, {}};
    row.message.emplace();
    PayloadDecoder::Decode(payload, 0, 0, *row.message);
    const MessageColumns columns(family, biasLatitude, biasLongitude);
    const std::string text = columns.Text(row, MessageColumn::Position);
    const std::string toolTip = columns.ToolTip(row, MessageColumn::Position);
    switch (expected.place) {
        case CoordinatePlace::Place: {
            const std::string latitude = std::string(TrimWhiteSpace(expected.latitudeText));
            EXPECT_EQ(text, latitude + " " + expected.longitudeText);
            EXPECT_EQ(toolTip, expected.latitudeDegrees + ", " + expected.longitudeDegrees);
            break;
        }
        case CoordinatePlace::InvalidPosition: EXPECT_EQ(text, "** Invalid **"); break;
        case CoordinatePlace::OutOfRange: EXPECT_EQ(text, "out of range"); break;
    }
    if (expected.place != CoordinatePlace::Place) {
        EXPECT_EQ(toolTip, "");
    }
}

void ExpectEveryOutput(const Payload& payload, MapFamily family, std::int32_t biasLatitude,
                       std::int32_t biasLongitude, const Expected& expected) {
    DecodedMessage message;
    PayloadDecoder::Decode(payload, biasLatitude, biasLongitude, message);
    ExpectJson(message, family, expected);
    ExpectTextReport(message, family, expected);
    ExpectMaps(message, family, expected);
    ExpectListColumn(payload, family, biasLatitude, biasLongitude, expected);
}

class PositionEdgesTest : public testing::TestWithParam<CoordinateEdge> {};

TEST_P(PositionEdgesTest, Zeb3AdjustedPositionFollowsTheRule) {
    const CoordinateEdge& edge = GetParam();
    const bool latitude = edge.kind == CCoordinate::kLatitudeKind;
    const int degreesBits = latitude ? 127 : 255;
    for (const int sign : {+1, -1}) {
        const Expected expected = ExpectedOf({&edge, sign});
        // As the bits hold it, where they can: a latitude of 128 degrees and
        // more is reached by a bias alone.
        if (edge.degrees <= degreesBits) {
            SCOPED_TRACE(sign > 0 ? "no bias, positive" : "no bias, negative");
            Payload payload = Zeb3Position();
            if (latitude) {
                PutCoordinate(payload, Zeb3Layout::kLatitude, sign, edge.degrees, edge.minutes, edge.thousandths);
                PutValue(payload, Zeb3Layout::kLongitude, kOtherLongitude);
            } else {
                PutValue(payload, Zeb3Layout::kLatitude, kOtherLatitude);
                PutCoordinate(payload, Zeb3Layout::kLongitude, sign, edge.degrees, edge.minutes, edge.thousandths);
            }
            ExpectEveryOutput(payload, MapFamily::Zeb3, 0, 0, expected);
        }
        SCOPED_TRACE(sign > 0 ? "bias, positive" : "bias, negative");
        const std::int32_t bias = -sign * kBiasDegrees * kDegree;
        Payload payload = Zeb3Position();
        PutValue(payload, Zeb3Layout::kLatitude, latitude ? edge.Value(sign) + bias : kOtherLatitude);
        PutValue(payload, Zeb3Layout::kLongitude, latitude ? kOtherLongitude : edge.Value(sign) + bias);
        ExpectEveryOutput(payload, MapFamily::Zeb3, latitude ? bias : 0, latitude ? 0 : bias, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, PositionEdgesTest, testing::ValuesIn(kCoordinateEdges),
                         [](const testing::TestParamInfo<CoordinateEdge>& info) { return info.param.name; });

const CoordinateEdge& EdgeNamed(const std::string& name) {
    for (const CoordinateEdge& edge : kCoordinateEdges)
        if (name == edge.name) return edge;
    throw std::invalid_argument(name);
}

// The ZEB-1 fields of 24 bits reach the edges they can: 90 and 180 degrees at
// 0x800000, the invalid-position value on either side of it, and for a
// latitude the top of the field back at 0.
struct Zeb1Edge {
    const char* name;
    std::uint32_t bits;
    const char* edge;
    int sign;
};

class Zeb1PositionEdgesTest : public testing::TestWithParam<Zeb1Edge> {};

TEST_P(Zeb1PositionEdgesTest, PositionFollowsTheRuleWhateverTheBias) {
    const Zeb1Edge& c = GetParam();
    const CoordinateEdge& edge = EdgeNamed(c.edge);
    const bool latitude = edge.kind == CCoordinate::kLatitudeKind;
    // Kind 0, and the other axis at 45 degrees: 0x400000 of latitude, 0x200000 of longitude.
    Payload payload{0, 0x40, 0, 0, 0x20, 0, 0, 0, 0};
    const std::size_t first = latitude ? 1 : 4;
    for (std::size_t i = 0; i < 3; ++i) payload[first + i] = static_cast<std::uint8_t>(c.bits >> (16 - 8 * i));
    Expected expected = ExpectedOf({&edge, c.sign});
    if (latitude) expected.longitudeText = "45-00.000E", expected.longitudeDegrees = "45.000000";
    else expected.latitudeText = "45-00.000N", expected.latitudeDegrees = "45.000000";

    DecodedMessage message;
    PayloadDecoder::Decode(payload, 0, 0, message);
    ASSERT_EQ(latitude ? message.zeb1.m_latitude : message.zeb1.m_longitude, edge.Value(c.sign));
    ExpectEveryOutput(payload, MapFamily::Zeb1, 0, 0, expected);
    SCOPED_TRACE("a bias, which no ZEB-1 reading takes");
    ExpectEveryOutput(payload, MapFamily::Zeb1, -kBiasDegrees * kDegree, kBiasDegrees * kDegree, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, Zeb1PositionEdgesTest,
    testing::Values(Zeb1Edge{"Latitude0", 0x000000, "Latitude0", +1},
                    Zeb1Edge{"Latitude89_59_998N", 0x7FFFFE, "Latitude89_59_998", +1},
                    Zeb1Edge{"Latitude89_59_999N", 0x7FFFFF, "Latitude89_59_999", +1},
                    Zeb1Edge{"Latitude90N", 0x800000, "Latitude90", +1},
                    Zeb1Edge{"Latitude89_59_999S", 0x800001, "Latitude89_59_999", -1},
                    Zeb1Edge{"Latitude89_59_998S", 0x800002, "Latitude89_59_998", -1},
                    Zeb1Edge{"LatitudeTopOfTheBits", 0xFFFFFF, "Latitude0", -1},
                    Zeb1Edge{"Longitude89_59_998E", 0x3FFFFF, "Longitude89_59_998", +1},
                    Zeb1Edge{"Longitude90E", 0x400000, "Longitude90", +1},
                    Zeb1Edge{"Longitude180E", 0x800000, "Longitude180", +1},
                    Zeb1Edge{"Longitude90W", 0xC00000, "Longitude90", -1},
                    Zeb1Edge{"Longitude89_59_998W", 0xC00001, "Longitude89_59_998", -1}),
    [](const testing::TestParamInfo<Zeb1Edge>& info) { return info.param.name; });

}  // namespace
