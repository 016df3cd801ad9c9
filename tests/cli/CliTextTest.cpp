/*
 * Runs the built program on payloads and notifications and checks the text it prints. Each table
 * case passes one payload as the only argument, then looks for rows by label and value and for
 * labels that must be missing. The matchers search the whole output, so the order and padding of
 * rows are not fixed. Two separate tests cover an unrecognised message, and a notification read
 * from standard input after a payload argument.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/cli/CliProcess.h"

namespace {

// Test names say what each case is, so that `ctest -R` reads like the table.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    // GoogleTest accepts only letters, digits and underscores here, and each name must be unique
    // within its suite.
    return std::string(info.param.name);
}

using testing::HasSubstr;
using testing::Not;

// The standard library's regular expressions: GoogleTest's own on Windows
// know no groups or alternatives.
MATCHER_P(ContainsPattern, pattern, "contains regular expression \"" + pattern + "\"") {
    // The search may match anywhere in the output, so a pattern that must cover a whole line has
    // to bring its own anchors.
    return std::regex_search(arg, std::regex(pattern));
}

// A "Label: value" row, whatever the padding that lines the values up.
testing::Matcher<std::string> HasRow(const std::string& label, const std::string& value) {
    // Only spaces may stand before the label, so "Latitude" does not match a "Raw Latitude" row,
    // and the closing newline keeps "5" from matching "50". Label and value go into the pattern
    // unescaped: literal parentheses, asterisks and dots need a backslash in the table.
    return ContainsPattern("(^|\n) *" + label + ": +" + value + "\n");
}

struct TextCase {
    std::string name;
    std::string payload;
    // Label and value pattern, both read as regular expressions.
    std::vector<std::pair<std::string, std::string>> rows;
    std::vector<std::string> absent;  // labels of other kinds, never listed
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TextCase.
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name << " " << c.payload; }

class CliText : public testing::TestWithParam<TextCase> {};

TEST_P(CliText, ListsTheFieldsOfTheKindUnderThePageLabels) {
    const CliRun run = RunCli({GetParam().payload});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    for (const auto& [label, value] : GetParam().rows) EXPECT_THAT(run.out, HasRow(label, value));
    // This is a plain substring search over the whole output, so a listed label must not turn up
    // inside a longer label or a value either.
    for (const auto& label : GetParam().absent) EXPECT_THAT(run.out, Not(HasSubstr(label)));
}

// Pairs of cases mark the borders between kinds. PositionNotValid differs from the first payload
// in one bit (5E for DE): the raw degrees stay, while the adjusted ones become "none". In
// BitWithTransmitCount, 1F gives 31 and 0102 gives 258; in Beacon the bytes 34 12 are read low
// byte first, 0x1234, which is 4660.
INSTANTIATE_TEST_SUITE_P(
    Pages, CliText,
    testing::Values(
        TextCase{"PositionInLowerCase", "113c7bde2d41c87a2a",
                 {{"Input", "113c7bde2d41c87a2a"},
                  {"Payload", "113C7BDE2D41C87A2A"},
                  {"Raw Latitude", "45-30.123N"},
                  {"Adjusted Longitude", "122-15.456W"},
                  {"Raw Degrees", "45\\.502050, -122\\.257600"},
                  {"Adjusted Degrees", "45\\.502050, -122\\.257600"},
                  {"Valid", "yes"},
                  {"Trigger 2", "no"},
                  {"Number of Satellites", "7"},
                  {"Groups", "Position"}},
                 {"Time", "ESN", "Battery Level", "Sequence No", "Invalid Message"}},
        TextCase{"PositionNotValid", "113C7B5E2D41C87A2A",
                 {{"Adjusted Latitude", "  \\*\\* Invalid \\*\\*      Lat"},
                  {"Raw Degrees", "45\\.502050, -122\\.257600"},
                  {"Adjusted Degrees", "none \\(invalid position\\)"}},
                 {}},
        TextCase{"BitWithTransmitCount", "101F00000102000000",
                 {{"Battery Level", "31"}, {"Transmit Count", "258"}, {"Power On", "no"}},
                 {"Battery Life", "Raw Latitude"}},
        TextCase{"BitWithBatteryLife", "10000003FFFFF10200",
                 {{"Battery Life", "64\\.50 days"}, {"Groups", "BIT"}},
                 {"Transmit Count"}},
        TextCase{"CombinedRejected", "9E3C7BDEAD41C87A2A",
                 {{"Groups", "BIT, Position"},
                  {"Discharge Rate", "5"},
                  {"C&C Confirmation", "30"},
                  {"Rejected", "yes"}},
                 {"Power On", "Mote Fault", "Trigger 2", "Number of Satellites"}},
        TextCase{"Beacon", "143412702D340E043C",
                 {{"Date/Time", "07/04/07 13:45:30"}, {"Sequence No", "4660"}},
                 {"Raw Latitude", "Battery Level"}},
        TextCase{"BganStatus", "2E2C7DAB20B893058C",
                 {{"Voltage", "12\\.5"},
                  {"ARM On Time", "300"},
                  {"BGAN Connection Status", "2"},
                  {"Originated By BGAN", "yes"},
                  {"Channel 2", "First Bit no, Second Bit yes"}},
                 {"Invalid Message", "Groups"}},
        TextCase{"BganStatusZero", "0E0000000000000000", {{"Voltage", "0\\.0"}}, {}},
        TextCase{"Zeb1Setup", "038F0AFF01E4000506",
                 {{"RF Channel", "A, B, C, D"},
                  {"Transmit Power", "High"},
                  {"Minimum Interval", "1275"},
                  {"Alarm 2", "Condition Rising Edge, Mode Override @ 24 Hrs"},
                  {"RAS Zones", "6"}},
                 {"User Data", "Geo-Fence Zone:", "3D Fix"}},
        TextCase{"Zeb1PositionWithUserData", "FD0000000000001234",
                 {{"User Data", "0x3f1234"}, {"Latitude", "0-00\\.000N"},
                  {"Degrees", "0\\.000000, 0\\.000000"}},
                 {"3D Fix", "RF Channel", "Raw Latitude"}}),
    CaseName<TextCase>);

TEST(CliTextPages, InvalidPayloadSaysSoAndStillShowsTheZeb1Reading) {
    const CliRun run = RunCli({"180000000000000000"});
    // A well-formed payload of no known kind is still a successful run; only the text tells of it.
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_THAT(run.out, HasSubstr("Invalid Message"));
    EXPECT_THAT(run.out, HasSubstr("ZEB-1"));
    EXPECT_THAT(run.out, HasRow("Alarm 1", "Triggered no, Level 0, Missed no"));
}

TEST(CliTextPages, NotificationShowsTimeAndEsnAndBlocksFollowInputOrder) {
    const CliRun run =
        RunCli({"0E0000000000000000", "-"}, "Unix Time: 0\nIMEI: 3002\nPayload: 113C7BDE2D41C87A2A\n");
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    // Zero counts as a time that was given, and is shown as the epoch.
    EXPECT_THAT(run.out, HasRow("Time", "Thu Jan 01 00:00:00 1970 - \\(0\\)"));
    // The notification has only an IMEI line, and its value appears under the ESN label.
    EXPECT_THAT(run.out, HasRow("ESN", "3002"));
    const auto bgan = run.out.find("BGAN status");
    const auto report = run.out.find("Raw Latitude");
    ASSERT_NE(bgan, std::string::npos);
    // The payload argument comes before "-", so its block must start at the smaller offset.
    EXPECT_LT(bgan, report);
}

}  // namespace
