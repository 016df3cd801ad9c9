/*
 * Runs the command-line decoder and checks what it makes of hexadecimal arguments, attachment
 * files, and bare payloads or pasted notifications on standard input. The checks rest on a run's
 * exit status, standard output and standard error; with --json, output is parsed into one object
 * for each input, in the order of the arguments. A refused input gives status 1 and leaves its
 * neighbours decoded, while a mistaken command line gives status 2 and no report.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/ReportFormats.h"
#include "tests/cli/CliProcess.h"
#include "tests/cli/JsonLines.h"
#include "tests/cli/TempDirectory.h"

namespace {

using Json = nlohmann::ordered_json;
using testing::AllOf;
using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

// Eighteen digits stand for nine bytes. The upper case matters: it is the form in which payloads
// are reported, whatever case they came in.
const std::string kPayload = "113C7BDE2D41C87A2A";
const std::string kNotExpected = "expected 18 hexadecimal digits";

// Copies the whole range, so zero bytes are kept; a string made from a character pointer would end
// at the first of them.
std::string Bytes(std::initializer_list<unsigned char> bytes) {
    return std::string(bytes.begin(), bytes.end());
}

TEST(CliInputs, ArgumentFormsAllGiveTheSamePayload) {
    const TempDirectory directory;
    // The nine bytes are the digits of kPayload taken in pairs. The mixed-case suffix checks that
    // an attachment is recognised without regard to case.
    const std::string file = directory.WriteFile(
        "report.SbD", Bytes({0x11, 0x3C, 0x7B, 0xDE, 0x2D, 0x41, 0xC8, 0x7A, 0x2A}));
    const std::vector<std::string> inputs = {"113c7bDE2d41c87a2a", "0x113C7BDE2D41C87A2A",
                                             "0X113c7bde2d41c87a2a", file};
    std::vector<std::string> arguments = {"--json"};
    arguments.insert(arguments.end(), inputs.begin(), inputs.end());

    const CliRun run = RunCli(arguments);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    const auto lines = ParseJsonLines(run.out);
    // Stops the test here on a wrong count, since the loop below indexes both vectors with the
    // same i.
    ASSERT_EQ(lines.size(), inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        EXPECT_EQ(lines[i]["input"], inputs[i]);
        EXPECT_EQ(lines[i]["payload"], kPayload);
        // Neither a bare payload nor an attachment carries a time, so the field is present but
        // empty.
        EXPECT_EQ(lines[i]["time"], "");
        EXPECT_EQ(lines[i]["page"], "zeb3");
    }
}

TEST(CliInputs, AttachmentBytesBecomeUpperCaseDigits) {
    const TempDirectory directory;
    // 1 must become "01" with its leading zero, and 171 must become "AB"; the zero bytes in
    // between must not end the payload early.
    const std::string file =
        directory.WriteFile("a.sbd", Bytes({1, 171, 0, 0, 0, 0, 0, 0, 0xFF}));
    const CliRun run = RunCli({"--json", file});
    const auto lines = ParseJsonLines(run.out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["payload"], "01AB000000000000FF");
}

// `why` is a part of the expected message, not the whole of it.
struct BadArgument {
    std::string argument;
    std::string why;
};

// Each refused argument is named in its message together with what was wanted,
// and the inputs around it are still decoded.
TEST(CliInputs, MalformedArgumentsFailAloneWithStatusOne) {
    // Lengths and positions count the argument as typed, prefix included, and positions start at
    // 1: "0x" and 17 digits make 19 characters, and the '-' after "0x" and 17 digits is character
    // 20. "0Y" is no prefix, so that argument is refused for its 20 characters, not for the 'Y'. A
    // ".sbd" in the middle of a name does not make it an attachment.
    const std::vector<BadArgument> cases = {
        {"113C7BDE2D41C87A2", "has 17 characters"},
        {"113C7BDE2D41C87A2A0", "has 19 characters"},
        {"g13C7BDE2D41C87A2A", "has 'g' at character 1"},
        {"113C7BDE2D41C87A2Z", "has 'Z' at character 18"},
        {"0x113C7BDE2D41C87A2", "has 19 characters"},
        {"0x113C7BDE2D41C87A2-", "has '-' at character 20"},
        {"0Y113C7BDE2D41C87A2A", "has 20 characters"},
        {"113C7BDE2D41C87A2A.sbd.txt", "has 26 characters"},
        {"", "is empty"},
    };
    for (const BadArgument& bad : cases) {
        SCOPED_TRACE(bad.argument);
        // The bad argument stands between two good ones, so a run that stopped at the error would
        // lack the third line.
        const CliRun run = RunCli({"--json", kPayload, bad.argument, kPayload});
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_THAT(run.err, AllOf(HasSubstr("\"" + bad.argument + "\""), HasSubstr(bad.why),
                                   HasSubstr(kNotExpected), HasSubstr(".sbd")));
        const auto lines = ParseJsonLines(run.out);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0]["payload"], kPayload);
        // A failed input's line has these two keys alone, so a reader can tell it from a report by
        // "error".
        EXPECT_EQ(KeysOf(lines[1]), (std::vector<std::string>{"input", "error"}));
        EXPECT_EQ(lines[1]["input"], bad.argument);
        EXPECT_THAT(lines[1]["error"].get<std::string>(), HasSubstr(bad.why));
        EXPECT_EQ(lines[2]["payload"], kPayload);
    }
}

TEST(CliInputs, AttachmentFilesOfTheWrongSizeOrMissingAreRefused) {
    const TempDirectory directory;
    // 8 and 10 lie on either side of the nine bytes that an attachment holds.
    for (std::size_t size : {0, 8, 10, 80, 81}) {
        SCOPED_TRACE(size);
        const std::string file =
            directory.WriteFile("size" + std::to_string(size) + ".sbd", std::string(size, 'x'));
        const CliRun run = RunCli({file});
        EXPECT_EQ(run.exitStatus, 1);
        // Without --json a refused input leaves no trace on standard output; the JSON run further
        // down also gives it a line there.
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "zeb4decode-cli: File \"" + file + "\" has incorrect size.\n");
    }

    const std::string missing = (directory.Path() / "missing.sbd").string();
    const CliRun run = RunCli({"--json", missing});
    EXPECT_EQ(run.exitStatus, 1);
    // One line: the system's error text keeps no line feed of its own.
    EXPECT_EQ(run.err,
              "zeb4decode-cli: Error Opening \"" + missing + "\": No such file or directory\n");
    const auto lines = ParseJsonLines(run.out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["error"], "Error Opening \"" + missing + "\": No such file or directory");
}

TEST(CliInputs, StandardInputPayloadIsTrimmed) {
    // A bare payload may begin with "0X", unlike the value after "Payload:" in a notification,
    // which is refused with that prefix.
    for (const std::string text : {"  113c7bde2d41c87a2a\n", "\t0X113C7BDE2D41C87A2A\r\n"}) {
        SCOPED_TRACE(text);
        const CliRun run = RunCli({"--json", "-"}, text);
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        const auto lines = ParseJsonLines(run.out);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]["input"], "-");
        EXPECT_EQ(lines[0]["payload"], kPayload);
    }
}

TEST(CliInputs, PastedNotificationGivesPayloadTimeAndEsn) {
    const std::string notification =
        "From: sbdservice@example.com\r\n"
        "Subject: SBD Msg From Unit: 300234010753370\r\n"
        "\r\n"
        "IMEI: 300234010753370\r\n"
        "ESN: 12345\r\n"
        "Unix Time: 90\r\n"
        "Payload: 0x143412702d340e043c\r\n";
    const CliRun run = RunCli({"--json", "-"}, notification);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    const auto lines = ParseJsonLines(run.out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["payload"], "143412702D340E043C");
    // 90 seconds after the epoch is 00:01:30, and the number as given follows in brackets.
    EXPECT_EQ(lines[0]["time"], "Thu Jan 01 00:01:30 1970 - (90)");
    EXPECT_EQ(lines[0]["esn"], "12345");
    EXPECT_EQ(lines[0]["zeb3"]["kind"], "beacon");
}

TEST(CliInputs, NotificationWithoutUsablePayloadIsAnError) {
    // The label is matched with its case, so "payload:" counts as missing. Whatever the reason,
    // the message also says what the value should look like, which the last check of the loop
    // looks for.
    const struct {
        std::string text;
        std::string why;
    } cases[] = {
        {"", "standard input is empty"},
        {"ESN: 12345\nUnix Time: 90\n", "no \"Payload:\" value"},
        {"Payload: 113C7BDE2D41C87A2\n", "has 17 characters"},
        {"Payload: 113C7BDE2D41C87A2G\n", "has 'G' at character 18"},
        // The payload box takes only a lower-case prefix.
        {"Payload: 0X113C7BDE2D41C87A2A\n", "begins with \"0X\""},
        {"payload: 113C7BDE2D41C87A2A\n", "no \"Payload:\" value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const CliRun run = RunCli({"-"}, c.text);
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_THAT(run.err, AllOf(HasSubstr(c.why), HasSubstr("\"Payload:\" value is 18")));
    }
}

TEST(CliInputs, UsageErrorsEndWithStatusTwoBeforeDecoding) {
    // These cover a missing INPUT, an unknown option, an option value that cannot be read, --lines
    // together with an INPUT, and an option at the end without its value.
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{}, "INPUT is required"},
        {{"--json"}, "INPUT is required"},
        {{"--frobnicate", kPayload}, "--frobnicate"},
        // Bias texts have a table of their own (CliBiasTest.cpp).
        {{"--bias-lat", "abc", kPayload}, "--bias-lat: \"abc\" is not a latitude"},
        {{"--lines", kPayload}, "--lines"},
        {{kPayload, "--bias-lat"}, "--bias-lat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.exitStatus, 2);
        // Several cases hold a good payload, so empty output shows that the command line is
        // checked before decoding starts.
        EXPECT_EQ(run.out, "");
        EXPECT_THAT(run.err, AllOf(HasSubstr("zeb4decode-cli: "), HasSubstr(c.message),
                                   HasSubstr("--help")));
    }
}

TEST(CliInputs, HelpAndVersionAsGnuToolsGiveThem) {
    const CliRun version = RunCli({"--version"});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.out, "zeb4decode-cli 3.1.1.0\n");
    EXPECT_EQ(version.err, "");

    const CliRun help = RunCli({"--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_THAT(help.out, AllOf(HasSubstr("Usage: zeb4decode-cli [OPTIONS] INPUT..."), HasSubstr("--json"),
                                HasSubstr("--bias-lat TEXT"), HasSubstr("--bias-lon TEXT"),
                                HasSubstr("--family FAMILY"), HasSubstr("no INPUT with it")));
    // Our own words, not the option parser's.
    EXPECT_THAT(help.out, Not(AnyOf(HasSubstr("Excludes"), HasSubstr(":COORDINATE"), HasSubstr("TEXT:"))));
    // Ties the help text to the table of formats: each entry needs a help line that begins with
    // four spaces, its name and a space.
    for (const ReportFormat& format : ReportFormats::All())
        EXPECT_THAT(help.out, HasSubstr("\n    " + std::string(format.name) + " ")) << format.name;
    EXPECT_EQ(help.err, "");
}

// Arguments, file names and pasted text need not be UTF-8; the line stays JSON.
TEST(CliInputs, BytesThatAreNoUtf8StillGiveJsonLines) {
    // The first argument is refused, which gives status 1; the notification has stray bytes in its
    // ESN but a good payload, so it is decoded.
    const CliRun run = RunCli({"--json", "\xff\xfe", "-"}, "ESN: \xe9t\xe9\nPayload: " + kPayload);
    EXPECT_EQ(run.exitStatus, 1);
    const auto lines = ParseJsonLines(run.out);
    ASSERT_EQ(lines.size(), 2u);
    // The "input" text is not compared, because bytes that are no UTF-8 cannot stand unchanged in
    // JSON.
    EXPECT_TRUE(lines[0].contains("error"));
    EXPECT_EQ(lines[1]["payload"], kPayload);
}

}  // namespace
