// The command-line decoder under input and output that a careless or hostile
// user gives it: unreadable standard input, unwritable output, files that are
// no files, endless or huge inputs, escape sequences and mistaken options.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli/CliProcess.h"
#include "tests/cli/JsonLines.h"
#include "tests/cli/TempDirectory.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

const std::string kPayload = "113C7BDE2D41C87A2A";

// The inputs before and after the one that fails are still reported.
TEST(CliHostileInput, UnreadableStandardInputFailsThatInputAlone) {
    const TempDirectory directory;
    const struct {
        std::string redirection;
        std::string reason;
    } cases[] = {
        {"<" + directory.Path().native(), "Is a directory"},
        {"<&-", "Bad file descriptor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.redirection);
        const CliRun run = RunCliRedirected({"--json", kPayload, "-", kPayload}, c.redirection);
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(run.err, "zeb4decode-cli: standard input cannot be read: " + c.reason + "\n");
        const auto lines = ParseJsonLines(run.out);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0]["payload"], kPayload);
        EXPECT_EQ(lines[1]["input"], "-");
        EXPECT_EQ(lines[2]["payload"], kPayload);
    }
}

TEST(CliHostileInput, OutputThatCannotBeWrittenIsAFailure) {
    const struct {
        std::string redirection;
        std::string reason;
    } cases[] = {
        {">/dev/full", "No space left on device"},
        {">&-", "Bad file descriptor"},
    };
    for (const auto& c : cases) {
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{"--json", kPayload}, std::vector<std::string>{kPayload}}) {
            SCOPED_TRACE(c.redirection + " " + arguments[0]);
            const CliRun run = RunCliRedirected(arguments, c.redirection);
            EXPECT_NE(run.exitStatus, 0);
            EXPECT_THAT(run.err, HasSubstr("the reports cannot be written: " + c.reason));
        }
    }
}

// A reader that stops reading ends the run at once and quietly, as it ends
// other tools: by the broken-pipe signal, or, where that signal is ignored,
// with status 1. Standard input never ends, so a run that went on would hang.
TEST(CliHostileInput, ReaderThatStopsReadingEndsTheRunQuietly) {
    // The test runner may itself ignore the signal, which a shell cannot undo:
    // env sets it as each case needs.
    const struct {
        std::string signal;
        std::string status;
    } cases[] = {
        {"--default-signal=PIPE", "status 141\n"},
        {"--ignore-signal=PIPE", "status 1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("env " + c.signal + " ... | head -1");
        const CliRun run = RunShellCommand(
            "{ yes " + kPayload + " 2>/dev/null | { env " + c.signal + " " + ShellQuoted(ZEB_CLI_PATH) +
            " --lines; echo \"status $?\" >&2; } | head -1; }");
        EXPECT_EQ(run.out, "Input:   " + kPayload + "\n");
        EXPECT_EQ(run.err, c.status);
    }
}

// A directory or a pipe that carries the suffix is refused at once, with the
// attachment reader's message and the system's reason where there is one.
TEST(CliHostileInput, AttachmentThatIsNoRegularFileIsRefused) {
    const TempDirectory directory;
    const std::string folder = (directory.Path() / "x.sbd").string();
    std::filesystem::create_directory(folder);
    const CliRun run = RunCli({folder, kPayload});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err, "zeb4decode-cli: Error Opening \"" + folder + "\": Is a directory\n");
    EXPECT_THAT(run.out, HasSubstr("Payload: " + kPayload));
}

TEST(CliHostileInput, StandardInputIsReadOnlyUpToItsBound) {
    const std::string tooLong = kPayload + std::string((1 << 20) - kPayload.size() + 1, ' ');
    const CliRun run = RunCli({"--json", "-"}, tooLong);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_THAT(run.err, HasSubstr("standard input holds more than 1048576 bytes"));

    const CliRun withinBound = RunCli({"--json", "-"}, tooLong.substr(0, 1 << 20));
    EXPECT_EQ(withinBound.exitStatus, 0) << withinBound.err;
}

// A refused input comes back as a short prefix marked as cut, on standard
// error and in the JSON line alike.
TEST(CliHostileInput, LongRefusedInputsAreEchoedCut) {
    const std::string huge(100000, 'A');
    const CliRun run = RunCli({"--json", huge});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_LT(run.err.size(), 1000u);
    const std::string prefix = huge.substr(0, 256);
    EXPECT_THAT(run.err, AllOf(HasSubstr("\"" + prefix + "...\" (100000 bytes, cut)"),
                               HasSubstr("has 100000 characters")));
    EXPECT_LT(run.out.size(), 1000u);
    const auto lines = ParseJsonLines(run.out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["input"], prefix + "...");

    const std::string hugeName = std::string(300, 'n') + ".sbd";
    const CliRun file = RunCli({hugeName});
    const std::string namePrefix(256, 'n');
    EXPECT_THAT(file.err, HasSubstr("Error Opening \"" + namePrefix + "...\": "));
}

// Escape sequences from a notification or a file name never reach the
// terminal raw; the JSON report escapes them in its own way.
TEST(CliHostileInput, ControlCharactersAreShownEscapedInTheTextReport) {
    const CliRun run = RunCli(
        {"-"}, "ESN: \x1b[2J\x9b" "31m\x7f\r\nUnix Time: 90\x1b]0;owned\x07\nPayload: " + kPayload);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("ESN:     \\x1B[2J\\x9B31m\\x7F\n"));
    EXPECT_THAT(run.out, HasSubstr("(90\\x1B]0;owned\\x07)\n"));
    EXPECT_THAT(run.out, Not(HasSubstr("\x1b")));

    const TempDirectory directory;
    const std::string bytes("\x11\x3C\x7B\xDE\x2D\x41\xC8\x7A\x2A", 9);
    const std::string file = directory.WriteFile("tab\there\x1b[1m\xc2\x9b.sbd", bytes);
    const CliRun named = RunCli({file, "bad\x1b[31m"});
    EXPECT_THAT(named.out, HasSubstr("tab\\there\\x1B[1m\\u009B.sbd\n"));
    EXPECT_THAT(named.err, HasSubstr("\"bad\\x1B[31m\""));
    EXPECT_THAT(named.out + named.err, Not(HasSubstr("\x1b")));
}

}  // namespace
