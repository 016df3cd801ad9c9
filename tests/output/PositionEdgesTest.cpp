// Every output of a position at the edges of what a place is, for both
// families and with and without a bias: the text, the degrees of the JSON
// report and of the text report, the three maps and the message list's
// Position column all follow the one rule of CoordinatePlace.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <sstream>
#include <string>

#include "batch/MessageColumns.h"
#include "geo/FixedText.h"
#include "geo/TextTrim.h"
#include "output/MapTally.h"
#include "output/ReportFormats.h"
#include "output/ReportWriter.h"
#include "report/MessageTextReport.h"
#include "report/PayloadDecoder.h"
#include "tests/output/EdgePayloads.h"

namespace {

using namespace edge_payloads;

// These are kOtherLatitude and kOtherLongitude as text: 600000 and 1200000 thousandths of a
// minute, at 60000 to the degree. They must change together with those constants.
const char* const kOtherLatitudeText = "10-00.000N";
const char* const kOtherLongitudeText = "20-00.000E";

// One edge taken with one sign. The edge is only pointed to, so it must outlive the Axis; the
// tests pass edges that live as long as the test parameters or the table.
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

// The axis under test takes its text and degrees from the edge, the other one the ordinary place
// of the ZEB-3 payloads. As that other axis is always a valid place, the edge alone decides the
// place of the whole position. Callers with another ordinary place must overwrite its two strings,
// as the ZEB-1 test does.
Expected ExpectedOf(const Axis& axis) {
    const bool latitude = axis.latitude();
    Expected expected{latitude ? axis.edge->Text(axis.sign) : kOtherLatitudeText,
                      latitude ? kOtherLongitudeText : axis.edge->Text(axis.sign),
                      latitude ? axis.edge->Degrees(axis.sign) : "10.000000",
                      latitude ? "20.000000" : axis.edge->Degrees(axis.sign), axis.edge->place};
    return expected;
}

// A JSON null becomes the empty string that Expected uses for no degrees. A number is written with
// six decimals, so 10 compares as "10.000000" and not by its floating-point value.
std::string DegreesOf(const nlohmann::json& coordinate) {
    return coordinate["degrees"].is_null() ? std::string() : FixedText(coordinate["degrees"].get<double>(), 6);
}

// Writes one decoded message as a whole file of the named format. Finish comes before the text is
// read, because some formats complete their file only there. The tally is copied out since the
// writer dies on return; ask for it with map formats only, as the other writers have none to
// dereference.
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
    // ZEB-3 is checked on its adjusted coordinates, the ones a bias changes. ZEB-1 has one pair
    // only.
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
        // The label has to open the line after its indent. A search anywhere in the line would let
        // "Degrees:" match a row that starts with "Adjusted Degrees:".
        if (line.compare(at, label.size(), label) == 0)
            return line.substr(line.find_first_not_of(' ', at + label.size()));
    }
    // This equals no expected row, so a report that lacks the row fails the comparison and shows
    // why.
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
    // GeoJSON and KML put the longitude first, GPX names its attributes and starts with the
    // latitude. The texts are built for every edge but compared only for a real place; without
    // degrees they would hold empty coordinates.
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
        // A place must be counted and also be found in the file. For the other two outcomes the
        // count of placed messages stays 0 and the one message must be counted under its own
        // reason, so a map that drops it for the wrong reason fails too.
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
    // The zero biases matter: the columns below get the real ones, and decoding with them here as
    // well would apply the bias twice.
    PayloadDecoder::Decode(payload, 0, 0, *row.message);
    const MessageColumns columns(family, biasLatitude, biasLongitude);
    const std::string text = columns.Text(row, MessageColumn::Position);
    const std::string toolTip = columns.ToolTip(row, MessageColumn::Position);
    switch (expected.place) {
        case CoordinatePlace::Place: {
            // The column is compared with the latitude trimmed, while ExpectJson takes the same
            // text with any padding it has.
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

// Takes the payload and not a decoded message because the two paths apply the bias at different
// moments: the reports and maps read a message decoded with it, the list gets the raw payload and
// the bias apart. Both must end at the same expected position.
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
    for (const int sign : {+1, -1}) {
        const Expected expected = ExpectedOf({&edge, sign});
        // A latitude edge of 128 degrees or more does not fit the report's bits, so it is tested
        // with a bias alone.
        if (BitsHold(edge)) {
            SCOPED_TRACE(sign > 0 ? "no bias, positive" : "no bias, negative");
            const Zeb3Case c = Unbiased(edge, sign);
            ExpectEveryOutput(c.payload, MapFamily::Zeb3, 0, 0, expected);
        }
        SCOPED_TRACE(sign > 0 ? "bias, positive" : "bias, negative");
        // For 90 degrees north the bias is -3600000, so the report holds 5400000 - 3600000 =
        // 1800000, which is 30 degrees. Taking the bias off again gives 90. An output that ignored
        // the bias would show 30.
        const Zeb3Case c = Biased(edge, sign);
        ExpectEveryOutput(c.payload, MapFamily::Zeb3, c.biasLatitude, c.biasLongitude, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, PositionEdgesTest, testing::ValuesIn(kCoordinateEdges),
                         [](const testing::TestParamInfo<CoordinateEdge>& info) { return info.param.name; });

class Zeb1PositionEdgesTest : public testing::TestWithParam<Zeb1Edge> {};

TEST_P(Zeb1PositionEdgesTest, PositionFollowsTheRuleWhateverTheBias) {
    const Zeb1Edge& c = GetParam();
    const CoordinateEdge& edge = EdgeNamed(c.edge);
    const bool latitude = edge.kind == CCoordinate::kLatitudeKind;
    const Payload payload = Zeb1Position(c);
    // ExpectedOf fills the other axis with the ZEB-3 values of 10 or 20 degrees; Zeb1Position puts
    // 45 there, so that axis is replaced next.
    Expected expected = ExpectedOf({&edge, c.sign});
    if (latitude) expected.longitudeText = "45-00.000E", expected.longitudeDegrees = "45.000000";
    else expected.latitudeText = "45-00.000N", expected.latitudeDegrees = "45.000000";

    DecodedMessage message;
    PayloadDecoder::Decode(payload, 0, 0, message);
    // Checks first that the bits decode to the edge they are listed for. If not, the test stops
    // here, as every output below would fail for that one reason.
    ASSERT_EQ(latitude ? message.zeb1.m_latitude : message.zeb1.m_longitude, edge.Value(c.sign));
    ExpectEveryOutput(payload, MapFamily::Zeb1, 0, 0, expected);
    SCOPED_TRACE("a bias, which no ZEB-1 reading takes");
    // The expectation is unchanged although both biases are 60 degrees: an output that applied
    // either of them to a ZEB-1 position would be off by that much.
    ExpectEveryOutput(payload, MapFamily::Zeb1, -kBias, kBias, expected);
}

INSTANTIATE_TEST_SUITE_P(Fields, Zeb1PositionEdgesTest, testing::ValuesIn(kZeb1Edges),
                         [](const testing::TestParamInfo<Zeb1Edge>& info) { return info.param.name; });

}  // namespace
