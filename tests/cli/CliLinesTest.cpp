#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/CliProcess.h"
#include "tests/cli/JsonLines.h"
#include "tests/cli/TempDirectory.h"

namespace {

using testing::HasSubstr;

const std::string kPayload = "113C7BDE2D41C87A2A";
const std::string kBganPayload = "2E2C7DAB20B893058C";

// Every form an argument takes works as a line; blank lines (white space
// only) are skipped, and a CRLF line end is one line end.
TEST(CliLines, EachLineIsOneInputInOrder) {
    const TempDirectory directory;
    const std::string file =
        directory.WriteFile("a.sbd", std::string("\x2E\x2C\x7D\xAB\x20\xB8\x93\x05\x8C", 9));
    const std::string lines = kPayload + "\n\n   \t\n0x" + kBganPayload + "\r\n" + file + "\nzz\n" +
                              "0X" + kPayload;  // the last line has no line end
    const CliRun run = RunCli({"--lines", "--json"}, lines);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_THAT(run.err, HasSubstr("\"zz\" has 2 characters"));
    const auto reports = ParseJsonLines(run.out);
    ASSERT_EQ(reports.size(), 5u);
    const std::vector<std::string> inputs = {kPayload, "0x" + kBganPayload, file, "zz",
                                             "0X" + kPayload};
    const std::vector<std::string> payloads = {kPayload, kBganPayload, kBganPayload, "", kPayload};
    for (std::size_t i = 0; i < reports.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(reports[i]["input"], inputs[i]);
        if (payloads[i].empty()) EXPECT_TRUE(reports[i].contains("error"));
        else EXPECT_EQ(reports[i]["payload"], payloads[i]);
    }
}

TEST(CliLines, TextReportsFollowTheLinesAndEmptyInputIsNoFailure) {
    const CliRun run = RunCli({"--lines"}, kBganPayload + "\n" + kPayload + "\n");
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    const auto bgan = run.out.find("Input:   " + kBganPayload);
    const auto report = run.out.find("Input:   " + kPayload);
    ASSERT_NE(bgan, std::string::npos);
    EXPECT_LT(bgan, report);

    const CliRun empty = RunCli({"--lines"}, "");
    EXPECT_EQ(empty.exitStatus, 0);
    EXPECT_EQ(empty.out, "");
}

// Standard input already holds the list, so "-" names no input; a line far
// longer than any input is refused without being held whole.
TEST(CliLines, DashAndOverlongLinesAreRefusedAlone) {
    const std::string overlong((1 << 20) + 10, '0');
    const CliRun run = RunCli({"--lines", "--json"}, "-\n" + overlong + "\n" + kPayload + "\n");
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_THAT(run.err, HasSubstr("holds the list of inputs"));
    EXPECT_THAT(run.err, HasSubstr("holds 1048586 bytes"));
    EXPECT_LT(run.err.size(), 2000u);
    const auto reports = ParseJsonLines(run.out);
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[2]["payload"], kPayload);
}

}  // namespace
