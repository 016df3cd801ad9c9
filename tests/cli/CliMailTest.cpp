#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/cli/CliProcess.h"
#include "tests/cli/JsonLines.h"
#include "tests/cli/TempDirectory.h"

namespace {

using testing::HasSubstr;

// A mail as the satellite service sends it: the payload only in a base64
// attachment. CRLF line ends, as a mail client exports it.
std::string GatewayMail(int momsn) {
    const std::string id = std::to_string(momsn);
    return "From: sbdservice@example.org\r\nSubject: SBD Msg From Unit: 300234010753370\r\n"
           "Date: Wed, 16 Dec 2026 09:41:09 +0000\r\nMIME-Version: 1.0\r\n"
           "Content-Type: multipart/mixed; boundary=\"b\"\r\n\r\n"
           "--b\r\nContent-Type: text/plain\r\n\r\nMOMSN: " + id + "\r\n"
           "Unit Location: Lat = 57.13533 Long = -2.09017\r\nCEPradius = 3\r\n"
           "--b\r\nContent-Type: application/octet-stream\r\nContent-Transfer-Encoding: base64\r\n"
           "Content-Disposition: attachment; filename=\"300234010753370_000" + id + ".sbd\"\r\n\r\n"
           "ERR4yDkBmgI4\r\n--b--\r\n";
}

#ifdef _WIN32

// Debian has no mail library for MinGW.
TEST(CliMail, TheWindowsBuildRefusesMailSayingWhereItIsRead) {
    const TempDirectory directory;
    const std::string mail = directory.WriteFile("one.eml", GatewayMail(123));
    const CliRun run = RunCli({"--json", mail});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_THAT(run.err, HasSubstr("is a MIME mail, which this build does not read: mail reading is in "
                                   "the Linux build"));
    const auto lines = ParseJsonLines(run.out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["input"], mail);
}

#else

TEST(CliMail, AMailAMailboxAndAMaildirGiveARowForEachAttachment) {
    const TempDirectory directory;
    const std::string mail = directory.WriteFile("one.eml", GatewayMail(123));
    const std::string box = directory.WriteFile(
        "box.mbox", "From sbd@example.org Wed Dec 16 09:41:09 2026\n" + GatewayMail(124) +
                        "\nFrom sbd@example.org Wed Dec 16 09:51:09 2026\n" + GatewayMail(125));
    std::filesystem::create_directories(directory.Path() / "Maildir" / "tmp");
    std::filesystem::create_directories(directory.Path() / "Maildir" / "cur");
    std::filesystem::create_directories(directory.Path() / "Maildir" / "new");
    directory.WriteFile("Maildir/new/1797414069.M1P1.host", GatewayMail(126));
    const std::string maildir = Utf8Name(directory.Path() / "Maildir");

    const CliRun run = RunCli({"--json", mail, box, maildir, box + "#2"});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    const auto lines = ParseJsonLines(run.out);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["input"], mail + "#1");
    EXPECT_EQ(lines[1]["input"], box + "#1");
    EXPECT_EQ(lines[2]["input"], box + "#2");
    EXPECT_EQ(lines[3]["input"], maildir + "/new/1797414069.M1P1.host#1");
    EXPECT_EQ(lines[4]["input"], box + "#2");
    for (const auto& line : lines) EXPECT_EQ(line["payload"], "111478C839019A0238");
}

TEST(CliMail, AMailWithoutAMessageIsAFailedInputNamedBySubjectAndDate) {
    const TempDirectory directory;
    const std::string mail = directory.WriteFile(
        "note.eml", "Subject: =?utf-8?q?R=C3=A9union?=\nDate: Thu, 17 Dec 2026 10:00:00 +0100\n"
                    "MIME-Version: 1.0\nContent-Type: text/plain; charset=utf-8\n"
                    "Content-Transfer-Encoding: base64\n\nTm90aGluZyBoZXJlLgo=\n");
    const CliRun run = RunCli({mail});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err, "zeb4decode-cli: \"" + mail + "#1\": the mail \"R\u00e9union\" of Thu, 17 Dec 2026 "
                       "10:00:00 +0100 holds no \".sbd\" attachment and no text with a \"Payload:\" line\n");
}

#endif

}  // namespace
