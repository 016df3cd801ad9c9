// The map formats, read back by the programs people open them with: GDAL's
// ogrinfo for every format, xmllint for the XML ones.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "decode/HexDigits.h"
#include "tests/cli/CliProcess.h"
#include "tests/cli/ExternalTool.h"
#include "tests/cli/JsonLines.h"
#include "tests/cli/TempDirectory.h"
#include "tests/output/EdgePayloads.h"

namespace {

using testing::HasSubstr;
using Point = std::pair<double, double>;  // longitude, latitude, as GDAL writes them

// Four ZEB-3 position reports with a valid fix, a few hundred metres apart.
const std::vector<std::string> kTrack = {"113C7BDE2D41C87A2A", "113C7BDE2D42C87A2A",
                                         "113C7BDF2D41C87A2A", "113C7BDF2D42C87A2A"};
// Two messages with nothing to plot in their ZEB-3 reading: the first is a bgan report, the second
// a position report whose valid-fix bit is clear (0x5E where kTrack[0] has 0xDE).
const std::string kBgan = "2E2C7DAB20B893058C";
const std::string kNoFix = "113C7B5E2D41C87A2A";
// 1700000000 seconds are 19675 days and 80000 seconds after the start of 1970, which is
// 2023-11-14T22:13:20Z, the time the tests below expect.
const std::string kNotification =
    "IMEI: 300234010753370\r\nUnix Time: 1700000000\r\nPayload: 113C7BDE2D41C87A2A\r\n";

// What differs between the formats when their output is read back. The name is both the --format
// value and the test's suffix, so it must stay alphanumeric.
struct Format {
    std::string name;
    std::string extension;
    std::vector<std::string> layers;  // what ogrinfo is asked to list
    std::string nameField;            // where the payload's digits show
};

const Format kGeoJson{"geojson", "geojson", {}, "payload (String) = "};
const Format kKml{"kml", "kml", {}, "Name (String) = "};
const Format kGpx{"gpx", "gpx", {"waypoints", "tracks"}, "name (String) = "};
const Format kGeoJsonSeq{"geojsonseq", "geojsons", {}, "payload (String) = "};

void PrintTo(const Format& format, std::ostream* out) { *out << format.name; }

std::string PrintFormat(const testing::TestParamInfo<Format>& info) { return info.param.name; }

// track stays empty when the listing holds no line; listing keeps the whole text for checks on
// attributes.
struct Read {
    std::vector<Point> points;
    std::vector<Point> track;
    std::string listing;
};

// Takes the inside of a WKT point or line, such as "-122.2576 45.50205", and gives one Point for
// each comma-separated piece. A piece must hold two numbers; an empty text gives no points.
std::vector<Point> Coordinates(const std::string& text) {
    std::vector<Point> points;
    std::istringstream pairs(text);
    std::string pair;
    while (std::getline(pairs, pair, ',')) {
        const auto start = pair.find_first_not_of(" (");
        char* end = nullptr;
        // end is left at the space after the first number, and the second call skips that space.
        // Whatever follows the second number, such as a height, is ignored.
        const double x = std::strtod(pair.c_str() + start, &end);
        const double y = std::strtod(end, nullptr);
        points.emplace_back(x, y);
    }
    return points;
}

// The file as GDAL reads it: every point, and the vertices of the line.
Read ReadWithGdal(const Format& format, const std::string& content) {
    const TempDirectory directory;
    const std::string path = directory.WriteFile("map." + format.extension, content);
    std::vector<std::string> command = {"ogrinfo", "-ro", "-al", "-q", path};
    if (!format.layers.empty()) {
        // ogrinfo takes layer names after the path, so the path comes off the end and goes back on
        // once -al, at index 2, is erased. For GPX the command becomes ogrinfo -ro -q, the path,
        // waypoints, tracks.
        command.pop_back();
        command.erase(command.begin() + 2);  // -al lists every layer of a GPX file
        command.push_back(path);
        command.insert(command.end(), format.layers.begin(), format.layers.end());
    }
    const ToolRun run = RunTool(command);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    // GDAL can print warnings and still exit with 0, so standard error is checked as well.
    EXPECT_EQ(run.err, "");
    Read read;
    read.listing = run.out;
    // The newline and two spaces tie a match to the start of a geometry line, so the same word
    // inside an attribute is not taken for one. A GPX track comes back as a MULTILINESTRING with a
    // second parenthesis, hence the optional parts of the line pattern.
    static const std::regex point(R"(\n  POINT \(([^)]*)\))");
    static const std::regex line(R"(\n  (?:MULTI)?LINESTRING \(\(?([^)]*)\)\)?)");
    for (std::sregex_iterator it(run.out.begin(), run.out.end(), point), end; it != end; ++it)
        read.points.push_back(Coordinates((*it)[1])[0]);
    std::smatch match;
    // Reads the first line alone, and of a MULTILINESTRING just the first part, since the pattern
    // stops at a closing parenthesis. A track broken into parts therefore shows up as too few
    // vertices.
    if (std::regex_search(run.out, match, line)) read.track = Coordinates(match[1]);
    return read;
}

// A sequence of no records is a whole file, with nothing for GDAL to know it
// by: it has no points. Every other map file is read by GDAL.
std::vector<Point> MapPoints(const Format& format, const std::string& content) {
    if (format.name == "geojsonseq" && content.empty()) return {};
    return ReadWithGdal(format, content).points;
}

// The decoder's own degrees of each input, from its JSON report.
std::vector<Point> JsonDegrees(const std::vector<std::string>& inputs, const char* reading,
                               const char* latitude, const char* longitude) {
    std::vector<std::string> arguments = {"--json"};
    arguments.insert(arguments.end(), inputs.begin(), inputs.end());
    std::vector<Point> points;
    // Longitude goes first, to match Point. The degrees must not be null for any input, because
    // get throws on null, so callers pass messages with a usable position only.
    for (const auto& report : ParseJsonLines(RunCli(arguments).out))
        points.emplace_back(report[reading][longitude]["degrees"].get<double>(),
                            report[reading][latitude]["degrees"].get<double>());
    return points;
}

// ASSERT ends just this helper, before an index can run past the shorter list; the calling test
// goes on.
void ExpectPoints(const std::vector<Point>& actual, const std::vector<Point>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t index = 0; index < actual.size(); ++index) {
        // Allows four units in the last place, so the map has to carry the degrees as precisely as
        // the JSON does, to six decimals.
        EXPECT_DOUBLE_EQ(actual[index].first, expected[index].first) << "point " << index;
        EXPECT_DOUBLE_EQ(actual[index].second, expected[index].second) << "point " << index;
    }
}

class CliMap : public testing::TestWithParam<Format> {
protected:
    CliRun Run(std::vector<std::string> arguments,
               const std::optional<std::string>& standardInput = std::nullopt) const {
        // The format comes from the test parameter, so a test must not pass a different one
        // itself: two formats at once are refused.
        arguments.insert(arguments.begin(), {"--format", GetParam().name});
        return RunCli(arguments, standardInput);
    }
};

// Messages without a place on the map are left out and counted; the points
// are the decoder's own adjusted positions, the line goes through them in order.
TEST_P(CliMap, GdalReadsThePositionsAndTheTrack) {
    std::vector<std::string> inputs = kTrack;
    // The order becomes kTrack[0], kBgan, kTrack[1], kNoFix, kTrack[2], kTrack[3]; the second
    // index counts the element already put in. A line that broke off at a skipped message would
    // come up short.
    inputs.insert(inputs.begin() + 1, kBgan);
    inputs.insert(inputs.begin() + 3, kNoFix);
    std::vector<std::string> arguments = {"--track"};
    arguments.insert(arguments.end(), inputs.begin(), inputs.end());
    const CliRun run = Run(arguments);
    EXPECT_EQ(run.exitStatus, 0);
    // Messages left off are no failure: the status stays 0, and the summary goes to standard error
    // so that standard output remains a file GDAL can parse.
    EXPECT_EQ(run.err, "zeb4decode-cli: 2 of 6 messages left off the map: 1 without a position, "
                       "1 without a valid fix\n");

    const Read read = ReadWithGdal(GetParam(), run.out);
    // Uses kTrack and not inputs, since the two skipped messages have no adjusted degrees to read.
    const std::vector<Point> expected =
        JsonDegrees(kTrack, "zeb3", "adjustedLatitude", "adjustedLongitude");
    ExpectPoints(read.points, expected);
    ExpectPoints(read.track, expected);
    EXPECT_THAT(read.listing, HasSubstr(GetParam().nameField + kTrack[2]));
}

TEST_P(CliMap, LinesGiveTheSameFileAsArguments) {
    std::string lines;
    // Each payload ends in CRLF and is followed by an empty line; neither may leave a trace in the
    // output.
    for (const std::string& payload : kTrack) lines += payload + "\r\n\n";
    std::vector<std::string> arguments = {"--track"};
    arguments.insert(arguments.end(), kTrack.begin(), kTrack.end());
    const CliRun fromArguments = Run(arguments);
    const CliRun fromLines = Run({"--track", "--lines"}, lines);
    EXPECT_EQ(fromLines.exitStatus, 0) << fromLines.err;
    EXPECT_EQ(fromLines.out, fromArguments.out);
}

// The ZEB-1 reading of the same payloads: its kinds 0 and 1 carry a position.
TEST_P(CliMap, Zeb1FamilyMapsTheZeb1Reading) {
    // kNoFix has no valid fix as a ZEB-3 report, yet the low two bits of its first byte, 0x11,
    // make it ZEB-1 kind 1, so it is mapped here. Hence three points and an empty standard error.
    const std::vector<std::string> inputs = {kTrack[0], "0035B8E435B8E40000", kNoFix};
    std::vector<std::string> arguments = {"--family", "zeb1"};
    arguments.insert(arguments.end(), inputs.begin(), inputs.end());
    const CliRun run = Run(arguments);
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");
    ExpectPoints(ReadWithGdal(GetParam(), run.out).points,
                 JsonDegrees(inputs, "zeb1", "latitude", "longitude"));
}

// The bits allow a latitude of 90 degrees and more, and a bias can push a
// position there; no map holds it. The ZEB-1 latitude sentinel is no place.
TEST_P(CliMap, PositionsNoMapHoldsAreLeftOut) {
    const CliRun biased = Run({"--bias-lat", "50S", kTrack[0], kTrack[1]});
    EXPECT_EQ(biased.exitStatus, 0);
    EXPECT_EQ(biased.err, "zeb4decode-cli: 2 of 2 messages left off the map: 2 out of range (a "
                          "latitude of 90 degrees or more or a longitude beyond 180)\n");
    EXPECT_TRUE(MapPoints(GetParam(), biased.out).empty());

    const CliRun sentinel = Run({"--family", "zeb1", "--track", "007FFFFF8000010000"});
    EXPECT_EQ(sentinel.err, "zeb4decode-cli: 1 of 1 messages left off the map: 1 with the "
                            "invalid-position value\nzeb4decode-cli: no track: a line needs two "
                            "positions on the map\n");
}

// The parts of the track's MULTILINESTRING as GDAL lists it.
std::vector<std::vector<Point>> TrackParts(const std::string& listing) {
    static const std::regex multi(R"(\n  MULTILINESTRING \((.*)\)\n)");
    static const std::regex part(R"(\(([^()]*)\))");
    std::vector<std::vector<Point>> parts;
    std::smatch match;
    if (!std::regex_search(listing, match, multi)) return parts;
    const std::string text = match[1];
    for (std::sregex_iterator it(text.begin(), text.end(), part), end; it != end; ++it)
        parts.push_back(Coordinates((*it)[1]));
    return parts;
}

std::string Zeb3Digits(std::int32_t latitude, std::int32_t longitude) {
    Payload payload = edge_payloads::Zeb3Position();
    edge_payloads::PutValue(payload, Zeb3Layout::kLatitude, latitude);
    edge_payloads::PutValue(payload, Zeb3Layout::kLongitude, longitude);
    return HexDigits(payload);
}

// A track from 179 degrees east to 179 west, the short way: GeoJSON and KML
// cut it on the meridian, at the latitude halfway, GPX into two segments of
// the reported positions.
TEST_P(CliMap, ATrackAcrossThe180thMeridianIsCutThere) {
    constexpr std::int32_t kDegree = edge_payloads::kDegree;
    const CliRun run = Run({"--track", Zeb3Digits(10 * kDegree, 179 * kDegree),
                            Zeb3Digits(20 * kDegree, -179 * kDegree)});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    const std::vector<std::vector<Point>> parts = TrackParts(ReadWithGdal(GetParam(), run.out).listing);
    ASSERT_EQ(parts.size(), 2u);
    if (GetParam().name == "gpx") {
        ExpectPoints(parts[0], {{179, 10}});
        ExpectPoints(parts[1], {{-179, 20}});
        return;
    }
    ExpectPoints(parts[0], {{179, 10}, {180, 15}});
    ExpectPoints(parts[1], {{-180, 15}, {-179, 20}});
}

std::string BiasText(std::int32_t bias, char positive, char negative) {
    return std::to_string(std::abs(bias) / edge_payloads::kDegree) + (bias < 0 ? negative : positive);
}

// The command lines that give every coordinate value of kCoordinateEdges,
// both signs, both families, with and without a bias: one a bias.
std::vector<std::vector<std::string>> EdgeRuns() {
    using namespace edge_payloads;
    std::map<std::pair<std::int32_t, std::int32_t>, std::vector<std::string>> byBias;
    for (const CoordinateEdge& edge : kCoordinateEdges) {
        for (const int sign : {+1, -1}) {
            if (BitsHold(edge)) byBias[{0, 0}].push_back(HexDigits(Unbiased(edge, sign).payload));
            const Zeb3Case biased = Biased(edge, sign);
            byBias[{biased.biasLatitude, biased.biasLongitude}].push_back(HexDigits(biased.payload));
        }
    }
    std::vector<std::vector<std::string>> runs;
    for (const auto& [bias, payloads] : byBias) {
        std::vector<std::string> run = {"--bias-lat", BiasText(bias.first, 'N', 'S'), "--bias-lon",
                                        BiasText(bias.second, 'E', 'W')};
        run.insert(run.end(), payloads.begin(), payloads.end());
        runs.push_back(run);
    }
    std::vector<std::string> zeb1 = {"--family", "zeb1"};
    for (const Zeb1Edge& edge : kZeb1Edges) zeb1.push_back(HexDigits(Zeb1Position(edge)));
    runs.push_back(zeb1);
    return runs;
}

// What the maps make of the values at the edges of a place, read without a
// warning by GDAL, and for GPX valid under the GPX 1.1 schema (written out
// in tests/cli/data/), which takes longitudes from -180 up to 180 exclusive.
TEST_P(CliMap, TheEdgesOfAPlaceReadWithoutAWarning) {
    const std::string schema = std::string(ZEB_SOURCE_DIR) + "/tests/cli/data/gpx-1.1.xsd";
    for (std::vector<std::string> arguments : EdgeRuns()) {
        arguments.insert(arguments.begin(), "--track");
        SCOPED_TRACE(arguments[1] + " " + arguments[2]);
        const CliRun run = Run(arguments);
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        const Read read = ReadWithGdal(GetParam(), run.out);
        EXPECT_FALSE(read.points.empty());
        for (const auto& [longitude, latitude] : read.points) {
            EXPECT_TRUE(latitude > -90 && latitude < 90) << latitude;
            EXPECT_TRUE(longitude >= -180 && longitude <= 180) << longitude;
            // GeoJSON keeps 180, as RFC 7946 allows; KML and GPX write -180.
            if (GetParam().name == "kml" || GetParam().name == "gpx") {
                EXPECT_LT(longitude, 180);
            }
        }
        if (GetParam().name != "gpx") continue;
        const TempDirectory directory;
        const ToolRun lint =
            RunTool({"xmllint", "--noout", "--schema", schema, directory.WriteFile("map.gpx", run.out)});
        EXPECT_EQ(lint.exitStatus, 0) << lint.err;
    }
}

// No input at all still gives a whole file, and a failed input changes only
// the exit status.
TEST_P(CliMap, EmptyAndFailedRunsGiveAWholeFile) {
    const CliRun empty = Run({"--lines"}, "");
    EXPECT_EQ(empty.exitStatus, 0);
    EXPECT_TRUE(MapPoints(GetParam(), empty.out).empty());

    const CliRun failed = Run({"nonsense", kTrack[0]});
    EXPECT_EQ(failed.exitStatus, 1);
    EXPECT_THAT(failed.err, HasSubstr("\"nonsense\""));
    EXPECT_EQ(ReadWithGdal(GetParam(), failed.out).points.size(), 1u);
}

// The footer is written last; a file that could not be written whole fails.
TEST_P(CliMap, FullDiskIsAFailure) {
    // Writes to /dev/full fail for lack of space. Output this small can sit in a buffer until the
    // end, so the error may first appear at the last flush, and that result has to be checked too.
    const CliRun run =
        RunCliRedirected({"--format", GetParam().name, kTrack[0]}, "</dev/null >/dev/full");
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_THAT(run.err, HasSubstr("the reports cannot be written: No space left on device"));
}

INSTANTIATE_TEST_SUITE_P(Formats, CliMap, testing::Values(kGeoJson, kKml, kGpx, kGeoJsonSeq),
                         PrintFormat);

// A notification whose texts hold markup, an escape sequence, bytes that are
// no UTF-8 and a character XML has no place for.
const std::string kHostileNotification =
    "ESN: <b>&amp;</b>]]>\x1b[31m\xff\xef\xbf\xbe'\"\r\nUnix Time: 1700000000\r\n"
    "Payload: 113C7BDE2D41C87A2A\r\n";

// Leaves GeoJSON out, since these checks need XML.
class CliXmlMap : public testing::TestWithParam<Format> {};

TEST_P(CliXmlMap, IsWellFormedInItsNamespaceWhateverTheTexts) {
    const CliRun run = RunCli({"--format", GetParam().name, "-"}, kHostileNotification);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    const TempDirectory directory;
    const std::string path = directory.WriteFile("map." + GetParam().extension, run.out);
    const ToolRun lint = RunTool({"xmllint", "--noout", path});
    EXPECT_EQ(lint.exitStatus, 0) << lint.err;
    // A file can be well formed and still have the wrong namespace on its root element, so that is
    // checked separately.
    const ToolRun root = RunTool({"xmllint", "--xpath", "namespace-uri(/*)", path});
    EXPECT_EQ(root.out, GetParam().name == "kml" ? "http://www.opengis.net/kml/2.2\n"
                                                 : "http://www.topografix.com/GPX/1/1\n");
    // The texts read back as plain text: escapes shown, markup as characters.
    const std::string listing = ReadWithGdal(GetParam(), run.out).listing;
    // XML 1.0 allows neither ESC nor U+FFFE, even as a character reference, and 0xFF is not valid
    // UTF-8, so they must appear as visible escapes. The bytes EF BF BE are valid UTF-8 for
    // U+FFFE, hence one escape for the three.
    EXPECT_THAT(listing, HasSubstr(R"(\x1B[31m\xFF\uFFFE)"));
    // KML descriptions are read as HTML, so their text is escaped twice: one layer is still there
    // after the XML parser has removed the other. GPX text is plain, and its characters come back
    // as they were sent.
    if (GetParam().name == "kml")
        EXPECT_THAT(listing, HasSubstr("esn: &lt;b&gt;&amp;amp;&lt;/b&gt;]]&gt;"));
    else
        EXPECT_THAT(listing, HasSubstr("esn: <b>&amp;</b>]]>"));
}

TEST_P(CliXmlMap, NotificationTimeIsTheUtcTime) {
    const CliRun run = RunCli({"--format", GetParam().name, "-"}, kNotification);
    EXPECT_THAT(run.out, HasSubstr(GetParam().name == "kml"
                                       ? "<TimeStamp><when>2023-11-14T22:13:20Z</when></TimeStamp>"
                                       : "<time>2023-11-14T22:13:20Z</time>"));
}

INSTANTIATE_TEST_SUITE_P(Formats, CliXmlMap, testing::Values(kKml, kGpx), PrintFormat);

// Checks the types GDAL infers: the ESN is all digits and must still be a JSON string to come out
// as String, and it is filled from the notification's IMEI line. The time must have a form GDAL
// takes for a DateTime.
TEST(CliMapGeoJson, PropertiesCarryTheMessage) {
    const CliRun run = RunCli({"--format", "geojson", "-"}, kNotification);
    const std::string listing = ReadWithGdal(kGeoJson, run.out).listing;
    for (const char* field : {"esn (String) = 300234010753370", "satelliteCount (Integer) = 7",
                              "utc (DateTime) = 2023/11/14 22:13:20+00", "kind (String) = position",
                              "latitudeText (String) = 45-30.123N", "latitude (Real) = 45.50205"})
        EXPECT_THAT(listing, HasSubstr(field));
}

// Each record of the sequence is a feature of the collection, byte for byte,
// with the record separator before it and a line feed after it.
TEST(CliMapGeoJsonSeq, RecordsAreTheCollectionsFeatures) {
    std::vector<std::string> arguments = {"--track", "-"};
    arguments.insert(arguments.end(), kTrack.begin(), kTrack.end());
    arguments.insert(arguments.begin(), {"--format", "geojson"});
    const CliRun collection = RunCli(arguments, kNotification);
    arguments[1] = "geojsonseq";
    const CliRun sequence = RunCli(arguments, kNotification);
    std::string features;
    std::istringstream lines(collection.out);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("{\"type\":\"Feature\"")) continue;
        if (line.ends_with(",")) line.pop_back();
        features += "\x1E" + line + "\n";
    }
    EXPECT_EQ(sequence.out, features);
    EXPECT_EQ(sequence.err, collection.err);
}

struct UsageCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* message;
};

void PrintTo(const UsageCase& c, std::ostream* out) { *out << c.name; }

std::string PrintUsage(const testing::TestParamInfo<UsageCase>& info) { return info.param.name; }

class CliMapUsage : public testing::TestWithParam<UsageCase> {};

TEST_P(CliMapUsage, IsRefused) {
    std::vector<std::string> arguments = GetParam().arguments;
    // The payload added here is a good one, so only the options can cause the refusal.
    arguments.push_back(kTrack[0]);
    const CliRun run = RunCli(arguments);
    // Status 2 stands for wrong usage, apart from the 1 that a bad input gives.
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, HasSubstr(GetParam().message));
}

// The messages are matched as fragments, so the list of formats after csv can grow without a
// change to these rows.
INSTANTIATE_TEST_SUITE_P(
    Options, CliMapUsage,
    testing::Values(
        UsageCase{"UnknownFormat", {"--format", "shp"}, "--format: shp not in {text,json,csv,"},
        UsageCase{"JsonAndAnotherFormat", {"--json", "--format", "csv"}, "give one format only"},
        UsageCase{"UnknownFamily", {"--format", "kml", "--family", "zeb2"}, "zeb2 not in"},
        UsageCase{"TrackWithoutAMap", {"--track"}, "--track: applies only to --format geojson"},
        UsageCase{"FamilyWithCsv", {"--format", "csv", "--family", "zeb1"},
                  "--family: applies only to"}),
    PrintUsage);

// Both options name the same format, so the pair is accepted, while --json with csv is refused
// above.
TEST(CliMapUsage, JsonTwiceIsOneFormat) {
    const CliRun run = RunCli({"--json", "--format", "json", kTrack[0]});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(ParseJsonLines(run.out).size(), 1u);
}

}  // namespace
