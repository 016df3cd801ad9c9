/*
 * Checks the JSON reports field by field, from the payload's digits to the decoded values. Most
 * tests go through DecodeOne, which runs the decoder with --json, expects a clean exit and hands
 * back the single parsed line; the table-driven suites then compare a chosen subset of its "zeb3"
 * or "zeb1" object. Coordinates are whole thousandths of a minute, negative to the south and west,
 * beside their text and decimal degrees. The last tests cover those degrees, whose exact digits
 * need the unparsed output, and the bias options.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/CliProcess.h"
#include "tests/cli/JsonLines.h"

namespace {

// Test names say what each case is, so that `ctest -R` reads like the table.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    // GoogleTest takes only letters, digits and underscores in these names and needs them unique
    // within a suite, so a case's `name` must keep to that.
    return std::string(info.param.name);
}

using Json = nlohmann::ordered_json;

// These texts replace a coordinate that is not valid. They go with the values 5399999 and
// 10799999, one thousandth of a minute short of 90 and 180 degrees.
const std::string kLatitudeSentinel = "  ** Invalid **      Lat";
const std::string kLongitudeSentinel = "  ** Invalid **      Lon";
const std::string kPositionReport = "113C7BDE2D41C87A2A";

// Decodes `arguments` (payloads and options) and returns the one JSON line.
Json DecodeOne(std::vector<std::string> arguments) {
    // The list was taken by value, so putting the option in front leaves the caller's arguments
    // alone.
    arguments.insert(arguments.begin(), "--json");
    const CliRun run = RunCli(arguments);
    // These are EXPECT checks because the ASSERT macros need a function that returns void. A
    // payload on the "invalid" page must also pass them: it is a report, not an error.
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto lines = ParseJsonLines(run.out);
    EXPECT_EQ(lines.size(), 1u) << run.out;
    // An empty result has no front element, so a null value is returned instead, after the count
    // check has failed.
    return lines.empty() ? Json() : lines.front();
}

// Leaves out "degrees", which the reports also carry; that is enough for a subset comparison. For
// example, 45-30.123N is 45 * 60000 + 30123 = 2730123.
Json Coordinate(int value, const std::string& text) { return {{"value", value}, {"text", text}}; }

TEST(CliJson, KeysComeInTheDocumentedOrder) {
    const Json report = DecodeOne({kPositionReport});
    // Compares the whole list, so a key that is added, dropped or moved fails here. This works
    // because ordered_json keeps keys in the order of the text, where the plain json type would
    // sort them.
    EXPECT_EQ(KeysOf(report), (std::vector<std::string>{"input", "payload", "time", "esn", "page",
                                                          "gateway", "zeb1", "zeb3", "bgan"}));
    EXPECT_TRUE(report["gateway"].is_null()) << "a payload comes from no mail";
    EXPECT_EQ(KeysOf(report["zeb1"]),
              (std::vector<std::string>{"kind", "latitude", "longitude", "fixDistanceKm",
                                        "fixInCircle", "geoFenceZone",
                                        "gpsFailCount", "fix3D", "alarmTriggered", "alarmLevel",
                                        "alarmMissed", "userData", "rfChannel", "transmitPower",
                                        "transmitCount", "minInterval", "maxInterval",
                                        "alarmCondition", "alarmMode", "geoFenceZones",
                                        "rasZones"}));
    EXPECT_EQ(KeysOf(report["zeb3"]),
              (std::vector<std::string>{
                  "type", "kind", "groups", "battery", "tamper", "powerOn", "bitScheduled",
                  "commanded", "powerFault", "gpsFault", "modemFault", "moteFault",
                  "batteryLevel", "dischargeRate", "transmitCount", "batteryLifeDays",
                  "rawLatitude", "rawLongitude", "biasLatitude", "biasLongitude",
                  "adjustedLatitude", "adjustedLongitude", "fixDistanceKm", "fixInCircle",
                  "valid", "antennaLost",
                  "prevSuppressed", "positionScheduled", "motionDetected", "trigger1", "trigger2",
                  "trigger3", "trigger4", "satelliteCount", "ccConfirmation", "rejected",
                  "dateTime", "sequenceNumber"}));
    EXPECT_EQ(KeysOf(report["zeb3"]["rawLatitude"]),
              (std::vector<std::string>{"value", "text", "degrees"}));
    EXPECT_TRUE(report["bgan"].is_null());

    // The low five bits of the first byte give the type: 0x2E gives 14, the BGAN message, while
    // the 0x11 above gives 17, a position report.
    const Json bgan = DecodeOne({"2E2C7DAB20B893058C"});
    EXPECT_EQ(KeysOf(bgan["bgan"]),
              (std::vector<std::string>{"armOnTime", "coolerOnTime", "connectionStatus",
                                        "signalStrength", "voltage", "triggerCount",
                                        "downlinkCount", "originatedByBgan",
                                        "internalSupplyActive", "armFail", "antennaLoss",
                                        "motion", "tamper", "audioBits"}));
    EXPECT_TRUE(bgan["zeb3"].is_null());
}

// Fields left out of `expected` go unchecked, so each case names just what it is about.
struct Zeb3Case {
    const char* name;
    const char* payload;
    Json expected;  // a subset of the "zeb3" object
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter; otherwise
// it would print the raw bytes of the struct.
void PrintTo(const Zeb3Case& c, std::ostream* out) { *out << c.name << " " << c.payload; }

class CliJsonZeb3 : public testing::TestWithParam<Zeb3Case> {};

TEST_P(CliJsonZeb3, ReportFieldsAreDecoded) {
    const Json report = DecodeOne({GetParam().payload});
    EXPECT_EQ(report["page"], "zeb3");
    EXPECT_EQ(report["payload"], GetParam().payload);
    ExpectSubset(report["zeb3"], GetParam().expected, "zeb3");
}

// The two position cases differ in the top bit of the fourth byte, DE against 5E: without it the
// raw latitude stays and the adjusted values become sentinels. Transmit counts have the high byte
// first, so 01 02 gives 258. Battery life is twelve bits in quarter days: F1 02 leaves 0x102 =
// 258, or 64.5 days. A confirmation digit is its four bits added to '0', so 0xA comes out as ':'.
// The beacon's sequence number has the low byte first: 34 12 is 0x1234 = 4660.
INSTANTIATE_TEST_SUITE_P(
    Reports, CliJsonZeb3,
    testing::Values(
        Zeb3Case{"PositionValid", "113C7BDE2D41C87A2A",
                 {{"type", 17}, {"kind", "position"}, {"groups", {"Position"}},
                  {"battery", nullptr}, {"rawLatitude", Coordinate(2730123, "45-30.123N")},
                  {"rawLongitude", Coordinate(-7335456, "122-15.456W")},
                  {"biasLatitude", Coordinate(0, "0-00.000N")},
                  {"adjustedLatitude", Coordinate(2730123, "45-30.123N")},
                  {"adjustedLongitude", Coordinate(-7335456, "122-15.456W")}, {"valid", true},
                  {"trigger1", true}, {"trigger2", false}, {"motionDetected", true},
                  {"antennaLost", false}, {"satelliteCount", 7}}},
        Zeb3Case{"PositionNotValidGetsSentinels", "113C7B5E2D41C87A2A",
                 {{"valid", false}, {"rawLatitude", Coordinate(2730123, "45-30.123N")},
                  {"adjustedLatitude", Coordinate(5399999, kLatitudeSentinel)},
                  {"adjustedLongitude", Coordinate(10799999, kLongitudeSentinel)}}},
        Zeb3Case{"PositionZeroNoSatellites", "110000000000000001",
                 {{"rawLatitude", Coordinate(0, "0-00.000N")}, {"satelliteCount", 0}}},
        Zeb3Case{"BitWithDischargeRate", "10A0C5000000000000",
                 {{"type", 16}, {"kind", "bit"}, {"groups", {"BIT"}},
                  {"battery", "levelAndRate"}, {"batteryLevel", 0}, {"dischargeRate", 5},
                  {"tamper", true}, {"powerOn", true}, {"gpsFault", true}, {"moteFault", true},
                  {"commanded", false}, {"modemFault", false}, {"transmitCount", 0}}},
        Zeb3Case{"BitWithTransmitCount", "101F00000102000000",
                 {{"battery", "transmitCount"}, {"batteryLevel", 31}, {"dischargeRate", 0},
                  {"transmitCount", 258}}},
        Zeb3Case{"BitWithLongestBatteryLife", "10000003FFFF0FFF00",
                 {{"battery", "batteryLife"}, {"transmitCount", 262143},
                  {"batteryLifeDays", 1023.75}}},
        Zeb3Case{"BitWithBatteryLife", "10000003FFFFF10200", {{"batteryLifeDays", 64.5}}},
        Zeb3Case{"CcConfirmationThreeDigits", "1203123456789ABCDE",
                 {{"kind", "ccConfirmation"}, {"groups", {"C&C"}}, {"battery", nullptr},
                  {"ccConfirmation", "123"}, {"rejected", false}}},
        Zeb3Case{"CcConfirmationRejectedFourteenDigits", "3200123456789ABCDE",
                 {{"type", 18}, {"ccConfirmation", "123456789:;<=>"}, {"rejected", true}}},
        Zeb3Case{"Beacon", "143412702D340E043C",
                 {{"kind", "beacon"}, {"groups", {"Beacon"}}, {"battery", nullptr},
                  {"dateTime", "07/04/07 13:45:30"}, {"sequenceNumber", 4660}}},
        Zeb3Case{"CombinedRejected", "9E3C7BDEAD41C87A2A",
                 {{"type", 30}, {"kind", "combined"}, {"groups", {"BIT", "Position"}},
                  {"battery", "levelAndRate"}, {"powerFault", true}, {"tamper", true},
                  {"batteryLevel", 16}, {"dischargeRate", 5},
                  {"rawLatitude", Coordinate(2730123, "45-30.123N")}, {"valid", true},
                  {"motionDetected", true}, {"trigger1", false}, {"rejected", true},
                  {"ccConfirmation", "30"}}},
        Zeb3Case{"CombinedTypeFive", "053C7BDE2D41C87A2A",
                 {{"type", 5}, {"kind", "combined"}, {"ccConfirmation", "5"},
                  {"rejected", false}}}),
    CaseName<Zeb3Case>);

// The first bytes give types 14, 15, 19 and 31. Of these, 14 selects the BGAN page and the others
// the invalid page.
TEST(CliJson, TypesThatAreNoReportGoToTheBganOrInvalidPage) {
    const struct {
        const char* payload;
        const char* page;
    } cases[] = {{"0E0000000000000000", "bgan"},
                 {"0F0000000000000000", "invalid"},
                 {"130000000000000000", "invalid"},
                 {"1F0000000000000000", "invalid"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payload);
        const Json report = DecodeOne({c.payload});
        EXPECT_EQ(report["page"], c.page);
        EXPECT_TRUE(report["zeb3"].is_null());
        EXPECT_EQ(report["bgan"].is_null(), std::string(c.page) != "bgan");
        // The ZEB-1 reading is there whichever page is chosen, since the same bytes are also
        // decoded in that way.
        EXPECT_TRUE(report["zeb1"].is_object());
    }
}

TEST(CliJson, BganStatusMessageIsDecodedWhole) {
    const Json report = DecodeOne({"2E2C7DAB20B893058C"});
    EXPECT_EQ(report["page"], "bgan");
    // Compares the whole object, not a subset. Arm time takes its high bits from the first byte:
    // 0x2E >> 5 = 1, then 0x2C, gives 0x12C = 300. Cooler time is likewise 3 from the low bits of
    // 0xAB, then 0x20, so 0x320 = 800. Voltage is in tenths, 0x7D = 125 giving 12.5, and the audio
    // bits are 0x93 read from the highest bit down.
    EXPECT_EQ(report["bgan"],
              (Json{{"armOnTime", 300}, {"coolerOnTime", 800}, {"connectionStatus", 2},
                    {"signalStrength", 56}, {"voltage", 12.5}, {"triggerCount", 5},
                    {"downlinkCount", 12}, {"originatedByBgan", true},
                    {"internalSupplyActive", false}, {"armFail", true}, {"antennaLoss", false},
                    {"motion", true}, {"tamper", true},
                    {"audioBits", {true, false, false, true, false, false, true, true}}}));

    // With all the bits of these fields set, each shows its largest value, so a mask that is too
    // narrow or too wide would be noticed: eleven bits give 2047, seven give 127.
    const Json full = DecodeOne({"EEFFFFFFFFFFFFFFFF"});
    ExpectSubset(full["bgan"], {{"armOnTime", 2047}, {"coolerOnTime", 2047},
                                {"connectionStatus", 3}, {"signalStrength", 127},
                                {"voltage", 25.5}, {"triggerCount", 127}, {"downlinkCount", 127},
                                {"audioBits", std::vector<bool>(8, true)}});
}

struct Zeb1Case {
    const char* name;
    const char* payload;
    Json expected;  // a subset of the "zeb1" object
};

void PrintTo(const Zeb1Case& c, std::ostream* out) { *out << c.name << " " << c.payload; }

class CliJsonZeb1 : public testing::TestWithParam<Zeb1Case> {};

TEST_P(CliJsonZeb1, ReadingIsDecoded) {
    const Json report = DecodeOne({GetParam().payload});
    // Nothing is asked of "page" here: the payloads are chosen for their ZEB-1 reading, whatever
    // page their first byte selects.
    ExpectSubset(report["zeb1"], GetParam().expected, "zeb1");
}

// The low two bits of the first byte are the kind and the upper six can belong to the user data:
// 0xFD gives kind 1 and 0x3F. Coordinates are 24-bit fractions, 0x800000 standing for 90 degrees
// of latitude or 180 of longitude, cut toward zero: 0x35B8E4 gives 37-46.406N and 75-32.813E, and
// 0xFFFFFF gives latitude 0 but longitude -1. In the setup message, intervals count in fives, so
// 0xFF is 1275 and 0x01 is 5.
INSTANTIATE_TEST_SUITE_P(
    Messages, CliJsonZeb1,
    testing::Values(
        Zeb1Case{"UserData", "020123456789ABCDEF",
                 {{"kind", 2}, {"userData", "0x000123456789abcdef"},
                  {"latitude", Coordinate(0, "0-00.000N")},
                  {"longitude", Coordinate(0, "0-00.000E")}}},
        Zeb1Case{"PositionWithUserData", "FD0000000000001234", {{"kind", 1}, {"userData", "0x3f1234"}}},
        Zeb1Case{"PositionNorthEast", "0035B8E435B8E40000",
                 {{"kind", 0}, {"latitude", {{"text", "37-46.406N"}}},
                  {"longitude", {{"text", "75-32.813E"}}}}},
        // +90 degrees is beyond what a latitude edit shows; the value stays.
        Zeb1Case{"PositionAtNinetyDegrees", "008000008000000000",
                 {{"latitude", Coordinate(5400000, "0-00.000N")},
                  {"longitude", Coordinate(10800000, "180-00.000E")}}},
        Zeb1Case{"PositionAtLatitudeSentinel", "007FFFFF8000010000",
                 {{"latitude", Coordinate(5399999, kLatitudeSentinel)},
                  {"longitude", Coordinate(-10799998, "179-59.998W")}}},
        Zeb1Case{"PositionJustSouthWest", "00FFFFFFFFFFFF0000",
                 {{"latitude", Coordinate(0, "0-00.000N")},
                  {"longitude", Coordinate(-1, "0-00.001W")}}},
        Zeb1Case{"StatusBits", "C40000000000005583",
                 {{"kind", 0}, {"gpsFailCount", 3}, {"geoFenceZone", 3}, {"fix3D", true},
                  {"alarmTriggered", {true, true, true, true}}, {"alarmLevel", {0, 0, 0, 0}},
                  {"alarmMissed", {true, false, false, false}}}},
        Zeb1Case{"Setup", "038F0AFF01E4000506",
                 {{"kind", 3}, {"rfChannel", {true, true, true, true}},
                  {"transmitPower", "High"}, {"transmitCount", 10}, {"minInterval", 1275},
                  {"maxInterval", 5},
                  {"alarmCondition", {"Disabled", "Rising Edge", "Disabled", "Disabled"}},
                  {"alarmMode", {"Enable Fix", "Override @ 24 Hrs", "Disable Fix", "Disable Fix"}},
                  {"geoFenceZones", 5}, {"rasZones", 6}}}),
    CaseName<Zeb1Case>);

// Degrees are written with six decimals as digits, not as the shortest double.
TEST(CliJson, CoordinatesCarryDecimalDegrees) {
    // Looks at the raw text because parsing would turn 45.502050 into a double and lose its last
    // zero. The figure itself is 45 + 30.123 / 60.
    const CliRun run = RunCli({"--json", kPositionReport});
    EXPECT_THAT(run.out, testing::HasSubstr(R"("text":"45-30.123N","degrees":45.502050})"));
    EXPECT_THAT(run.out, testing::HasSubstr(R"("text":"0-00.000N","degrees":0.000000})"));
    EXPECT_THAT(run.out, testing::HasSubstr(R"("text":"122-15.456W","degrees":-122.257600})"));
    // West of Greenwich by less than a degree: the sign survives a zero.
    EXPECT_THAT(RunCli({"--json", "0035B8E435B8E40000"}).out,
                testing::HasSubstr(R"("text":"0-13.228W","degrees":-0.220467})"));

    const Json invalid = DecodeOne({"113C7B5E2D41C87A2A"});  // position without a valid fix
    EXPECT_TRUE(invalid["zeb3"]["adjustedLatitude"]["degrees"].is_null());
    EXPECT_TRUE(invalid["zeb3"]["adjustedLongitude"]["degrees"].is_null());
    // A fix that is not valid takes the degrees from the adjusted position alone; the raw one
    // keeps them.
    EXPECT_DOUBLE_EQ(invalid["zeb3"]["rawLatitude"]["degrees"].get<double>(), 45.50205);

    // The ZEB-1 reading at the latitude sentinel, and at 90 and 180 degrees,
    // which the bits allow: a latitude of 90 degrees shows as 0-00.000N and
    // is no place, so it has no degrees; the 180th meridian is a place.
    const Json sentinel = DecodeOne({"007FFFFF8000010000"});
    EXPECT_TRUE(sentinel["zeb1"]["latitude"]["degrees"].is_null());
    // The value is -10799998, and divided by 60000 it is rounded to six decimals in the report, so
    // the parsed number is compared with the rounded figure.
    EXPECT_DOUBLE_EQ(sentinel["zeb1"]["longitude"]["degrees"].get<double>(), -179.999967);
    const Json ninety = DecodeOne({"008000008000000000"});
    EXPECT_EQ(ninety["zeb1"]["latitude"]["text"], "0-00.000N");
    EXPECT_TRUE(ninety["zeb1"]["latitude"]["degrees"].is_null());
    EXPECT_DOUBLE_EQ(ninety["zeb1"]["longitude"]["degrees"].get<double>(), 180.0);
}

TEST(CliJson, BiasIsSubtractedFromThePositionReport) {
    // The bias is subtracted: 2730123 - 60000 = 2670123, which is 44-30.123N. The raw latitude
    // must stay as it was, and the longitude bias that was not given counts as 0.
    const Json north = DecodeOne({"--bias-lat", "1-00.000N", kPositionReport});
    ExpectSubset(north["zeb3"], {{"biasLatitude", Coordinate(60000, "1-00.000N")},
                                 {"biasLongitude", Coordinate(0, "0-00.000E")},
                                 {"rawLatitude", Coordinate(2730123, "45-30.123N")},
                                 {"adjustedLatitude", Coordinate(2670123, "44-30.123N")}});

    // A bias beyond the raw value turns the adjusted position over the
    // equator; a lower-case letter is taken.
    const Json over = DecodeOne({"--bias-lat", "46-00.000n", "--bias-lon", "10e", kPositionReport});
    // 2730123 - 2760000 = -29877, so the letter changes to S. For longitude, east is positive:
    // -7335456 - 600000 = -7935456, further west. The bias "10e" shows that degrees alone are
    // enough.
    ExpectSubset(over["zeb3"], {{"adjustedLatitude", Coordinate(-29877, "0-29.877S")},
                                {"biasLongitude", Coordinate(600000, "10-00.000E")},
                                {"adjustedLongitude", Coordinate(-7935456, "132-15.456W")}});

    // An invalid position stays invalid whatever the bias.
    const Json invalid = DecodeOne({"--bias-lat", "1N", "113C7B5E2D41C87A2A"});
    // The sentinel must come out exact. Were the bias taken from it as well, 5399999 - 60000 would
    // look like an ordinary latitude.
    ExpectSubset(invalid["zeb3"]["adjustedLatitude"], Coordinate(5399999, kLatitudeSentinel));
    EXPECT_TRUE(invalid["zeb3"]["adjustedLatitude"]["degrees"].is_null());
}

}  // namespace
