// The table of bias texts that the Python module's test reads too, through
// --bias-lat and --bias-lon: each accepted text with its value, each refused
// one as a usage error whose message shows both accepted forms.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/cli/CliProcess.h"
#include "tests/cli/JsonLines.h"

namespace {

using Json = nlohmann::ordered_json;
using testing::AllOf;
using testing::HasSubstr;

const std::string kPositionReport = "113C7BDE2D41C87A2A";

struct Axis {
    std::string name;
    std::string option;
    std::string biasKey;
};

const Axis kAxes[] = {{"latitude", "--bias-lat", "biasLatitude"},
                      {"longitude", "--bias-lon", "biasLongitude"}};

const Json& Table() {
    static const Json table = [] {
        std::ifstream file(ZEB_BIAS_TABLE);
        return Json::parse(file);
    }();
    return table;
}

// As a user types it: the option and its text as two arguments, so that a
// text that starts with a minus is seen as the option's value.
CliRun RunWithBias(const Axis& axis, const std::string& text) {
    return RunCliInProcess({"--json", axis.option, text, kPositionReport});
}

TEST(CliBias, AcceptedTextsGiveTheirValue) {
    for (const Axis& axis : kAxes) {
        for (const Json& row : Table()[axis.name]["accepted"]) {
            const std::string text = row[0];
            SCOPED_TRACE(axis.option + " '" + text + "': " + row[2].get<std::string>());
            const CliRun run = RunWithBias(axis, text);
            ASSERT_EQ(run.exitStatus, 0) << run.err;
            const auto lines = ParseJsonLines(run.out);
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0]["zeb3"][axis.biasKey]["value"], row[1]);
        }
    }
}

TEST(CliBias, RefusedTextsAreUsageErrorsThatShowBothForms) {
    for (const Axis& axis : kAxes) {
        for (const Json& row : Table()[axis.name]["refused"]) {
            const std::string text = row[0];
            // An argument holds no NUL; the module's test has that row.
            if (text.find('\0') != std::string::npos) continue;
            SCOPED_TRACE(axis.option + " '" + text + "': " + row[1].get<std::string>());
            const CliRun run = RunWithBias(axis, text);
            EXPECT_EQ(run.exitStatus, 2);
            EXPECT_EQ(run.out, "");
            EXPECT_THAT(run.err, AllOf(HasSubstr("zeb4decode-cli: " + axis.option + ": \""),
                                       HasSubstr("\" is not a " + axis.name + ". Write degrees-minutes, as "),
                                       HasSubstr(", or decimal degrees, as "), HasSubstr("--help")));
        }
    }
}

// The text is named back as plain text, whatever it holds.
TEST(CliBias, RefusalShowsTheTextAndBothForms) {
    const CliRun run = RunWithBias(kAxes[0], "1,5\x1b[31mN");
    EXPECT_EQ(run.err,
              "zeb4decode-cli: --bias-lat: \"1,5\\x1B[31mN\" is not a latitude. Write "
              "degrees-minutes, as 45-30.250N or 0-30S, or decimal degrees, as 45.504N or "
              "-45.504: digits 0 to 9, below 90 degrees, with N or S or a leading minus but not "
              "both.\nTry 'zeb4decode-cli --help' for more information.\n");
}

}  // namespace
