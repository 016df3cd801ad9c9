#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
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
    EXPECT_THAT(run.err, HasSubstr("line 1: \"-\" names standard input, which holds the list of inputs"));
    EXPECT_THAT(run.err, HasSubstr("line 2: \"" + overlong.substr(0, 256) +
                                   "...\" (1048586 bytes, cut) is longer than any input"));
    EXPECT_LT(run.err.size(), 2000u);
    const auto reports = ParseJsonLines(run.out);
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[2]["payload"], kPayload);
}

// UTF-16 as a Windows editor or PowerShell's ">" saves it, mark first.
std::string Utf16(const std::string& ascii, bool littleEndian) {
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char ch : ascii) {
        bytes += littleEndian ? ch : '\0';
        bytes += littleEndian ? '\0' : ch;
    }
    return bytes;
}

struct HostileLines {
    std::string name;
    std::string text;
    // One entry a report: the payload, or "" for a failed line.
    std::vector<std::string> payloads;
    // What standard error says of the failed lines, in order.
    std::vector<std::string> errors;
};

// What a careless editor or a hostile source puts into a list: every line is
// read as surely meant, or refused by its number with its text shown plain.
TEST(CliLines, HostileListsAreReadAsMeantOrRefusedByLine) {
    const std::string p = kPayload;
    const TempDirectory directory;
    const std::string file =
        directory.WriteFile("b.sbd", std::string("\x2E\x2C\x7D\xAB\x20\xB8\x93\x05\x8C", 9));
    const std::vector<HostileLines> cases = {
        {"a file name and a carriage-return run", file + "\r\r\n", {kBganPayload}, {}},
        {"blanks around", "  " + p + " \t\n\t0x" + kBganPayload + "  \n", {p, kBganPayload}, {}},
        {"carriage-return runs", p + "\r\r\n\r" + p + "\r\r\r", {p, p}, {}},
        {"UTF-8 mark", "\xEF\xBB\xBF" + p + "\n" + p + "\n", {p, p}, {}},
        {"UTF-16LE mark", Utf16(p + "\r\n\r\nzz\r\n" + kBganPayload, true), {p, "", kBganPayload},
         {"line 3: \"zz\" has 2 characters"}},
        {"UTF-16BE mark", Utf16(p + "\n" + p, false), {p, p}, {}},
        {"UTF-16 lone surrogate and odd byte",
         Utf16(p, true) + std::string("\x00\xD8\n\x00", 4) + Utf16(p, true).substr(2) + "\n",
         {"", ""}, {"line 1: \"" + p + "\xEF\xBF\xBD\" has 19 characters", "line 2: \""}},
        {"NUL", p + std::string("\0", 1) + "\n\n" + p + "\n", {"", p},
         {"line 1: \"" + p + "\\x00\" has 19 characters"}},
        {"escape sequence", "\x1B[2J" + p + "\n", {""}, {"line 1: \"\\x1B[2J" + p + "\""}},
        // The system would read a name only up to its NUL: a folder's name
        // before it is not the file named.
        {"NUL in a name", Utf8Name(directory.Path()) + std::string("\0", 1) + "x\n" + file +
                              std::string("\0", 1) + ".sbd\n",
         {"", ""},
         {"line 1: Error Opening \"" + Utf8Name(directory.Path()) + "\\x00x\": Invalid argument",
          "line 2: Error Opening \"" + file +
                                                                 "\\x00.sbd\": Invalid argument"}},
        {"10 MB line", p + "\n" + std::string(10 << 20, '7') + "\n" + p + "\n", {p, "", p},
         {"line 2: \"" + std::string(256, '7') + "...\" (10485760 bytes, cut) is longer than any input"}},
        {"invalid UTF-8", "\xFF" + p + "\n\xC3\n", {"", ""},
         {"line 1: \"\\xFF" + p + "\" has 19 characters", "line 2: \"\\xC3\" has 1 character"}},
    };
    for (const HostileLines& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = RunCli({"--lines", "--json"}, c.text);
        EXPECT_EQ(run.exitStatus, c.errors.empty() ? 0 : 1) << run.err;
        const auto reports = ParseJsonLines(run.out);
        ASSERT_EQ(reports.size(), c.payloads.size()) << run.out;
        for (std::size_t i = 0; i < reports.size(); ++i) {
            if (c.payloads[i].empty())
                EXPECT_TRUE(reports[i].contains("error")) << reports[i];
            else
                EXPECT_EQ(reports[i]["payload"], c.payloads[i]) << reports[i];
        }
        std::size_t from = 0;
        for (const std::string& error : c.errors) {
            const auto at = run.err.find("zeb4decode-cli: " + error, from);
            EXPECT_NE(at, std::string::npos) << error << "\nin: " << run.err;
            from = at == std::string::npos ? from : at + 1;
        }
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'),
                  static_cast<std::ptrdiff_t>(c.errors.size()));
        EXPECT_EQ(run.err.find_first_of(std::string("\0\x1B", 2)), std::string::npos);
        EXPECT_LT(run.err.size(), 2000u);
    }
}

// Each failed line's report names its line as standard error does, so a
// reader of the JSON or CSV finds it too.
TEST(CliLines, ReportsOfFailedLinesNameTheirLine) {
    const CliRun run = RunCli({"--lines", "--format", "csv"}, kPayload + "\n\nzz\n");
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_THAT(run.out, HasSubstr("zz,"));
    EXPECT_THAT(run.out, HasSubstr("line 3: "));
}

}  // namespace
