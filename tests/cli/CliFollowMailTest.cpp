// zeb4decode-cli --follow with mail arriving: a gateway's mail in a folder,
// a Maildir's deliveries as its client reads and flags them, and mails
// appended to an mbox.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/cli/CliProcess.h"
#include "tests/cli/FollowProcess.h"
#include "tests/cli/TempDirectory.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// A mail as the satellite service sends it: the payload in a base64
// attachment, the gateway's lines in the text.
std::string GatewayMail(int momsn) {
    const std::string id = std::to_string(momsn);
    return "From: sbdservice@example.org\r\nSubject: SBD Msg From Unit: 300234010753370\r\n"
           "Date: Wed, 16 Dec 2026 09:41:09 +0000\r\nMIME-Version: 1.0\r\n"
           "Content-Type: multipart/mixed; boundary=\"b\"\r\n\r\n"
           "--b\r\nContent-Type: text/plain\r\n\r\nMOMSN: " + id + "\r\nMTMSN: 0\r\n"
           "Time of Session (UTC): Wed Dec 16 09:41:07 2026\r\nSession Status: 00 - Transfer OK\r\n"
           "Unit Location: Lat = 57.13533 Long = -2.09017\r\nCEPradius = 3\r\n"
           "--b\r\nContent-Type: application/octet-stream\r\nContent-Transfer-Encoding: base64\r\n"
           "Content-Disposition: attachment; filename=\"300234010753370_000" + id + ".sbd\"\r\n\r\n"
           "ERR4yDkBmgI4\r\n--b--\r\n";
}

void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class CliFollowMail : public testing::Test {
protected:
    std::unique_ptr<FollowProcess> Start(const std::filesystem::path& target,
                                         std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), {"--follow", Utf8Name(target)});
        return std::make_unique<FollowProcess>(arguments, m_out, m_err);
    }
    std::vector<std::string> Out() const { return Lines(ReadWholeFile(m_out)); }
    std::string Err() const { return ReadWholeFile(m_err); }
    bool WaitForLines(std::size_t count) const {
        return WaitUntil([&] { return Out().size() >= count; });
    }
    // Longer than a mail takes to settle and a listing or two: what has not
    // come by then does not come.
    static void Quiet() { std::this_thread::sleep_for(2500ms); }

    // Written elsewhere and renamed in, as a gateway or a mail client saves.
    void RenameIn(const std::filesystem::path& from, const std::filesystem::path& to) const {
        const std::filesystem::path outside = m_directory.Path() / "outside";
        std::filesystem::copy_file(from, outside, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::rename(outside, to);
    }

    TempDirectory m_directory;
    std::filesystem::path m_out = m_directory.Path() / "stdout";
    std::filesystem::path m_err = m_directory.Path() / "stderr";
};

#ifdef _WIN32

// The Windows build has no mail layer: a mail that arrives is refused as a
// one-off read refuses it.
TEST_F(CliFollowMail, TheWindowsBuildRefusesAnArrivingMailAsAOneOffReadDoes) {
    const std::filesystem::path folder = m_directory.Path() / "in";
    std::filesystem::create_directory(folder);
    const auto follower = Start(folder, {"--json", "--poll"});
    Write(m_directory.Path() / "mail", GatewayMail(123));
    RenameIn(m_directory.Path() / "mail", folder / "one.eml");
    ASSERT_TRUE(WaitForLines(1));
    EXPECT_EQ(follower->Stop(), 0);
    // Named as the follower names a file of the folder it follows.
    const CliRun once = RunCli({"--json", Utf8Name(folder) + "/one.eml"});
    EXPECT_EQ(Out(), Lines(once.out));
    EXPECT_THAT(Err(), HasSubstr("is a MIME mail, which this build does not read: mail reading is "
                                 "in the Linux build"));
}

#else

// A gateway's mail and an mbox of three, renamed into the folder, give the
// rows that reading them once gives, each once, with the gateway's fields;
// started again with its state, the follower writes none of them again, but
// a mail that leaves and comes again.
TEST_F(CliFollowMail, MailRenamedIntoAFolderGivesTheRowsOfAOneOffReadOnce) {
    const std::filesystem::path folder = m_directory.Path() / "in";
    const std::filesystem::path state = m_directory.Path() / "follow.state";
    std::filesystem::create_directory(folder);
    const std::filesystem::path examples = std::filesystem::path(ZEB_SOURCE_DIR) / "examples";
    {
        const auto follower = Start(folder, {"--json", "--state", Utf8Name(state)});
        RenameIn(examples / "gateway.eml", folder / "gateway.eml");
        ASSERT_TRUE(WaitForLines(1));
        RenameIn(examples / "gateway.mbox", folder / "gateway.mbox");
        ASSERT_TRUE(WaitForLines(4));
        Quiet();
        EXPECT_EQ(follower->Stop(), 0);
    }
    const CliRun once = RunCli({"--format", "json", Utf8Name(folder / "gateway.eml"),
                                Utf8Name(folder / "gateway.mbox")});
    ASSERT_EQ(Lines(once.out).size(), 4u);
    EXPECT_EQ(Out(), Lines(once.out));
    EXPECT_THAT(Out()[0], HasSubstr("\"gateway\":{\"imei\":\"300234010753370\",\"momsn\":\"123\""));
    EXPECT_EQ(Err(), "");

    const auto again = Start(folder, {"--json", "--state", Utf8Name(state)});
    Quiet();
    EXPECT_TRUE(Out().empty());
    // A name that leaves and comes again later is a new mail.
    std::filesystem::remove(folder / "gateway.eml");
    std::this_thread::sleep_for(500ms);
    RenameIn(examples / "gateway.eml", folder / "gateway.eml");
    ASSERT_TRUE(WaitForLines(1));
    Quiet();
    EXPECT_EQ(again->Stop(), 0);
    EXPECT_EQ(Out(), std::vector<std::string>{Lines(once.out)[0]});
}

// Delivered as a Maildir delivers (written in tmp, renamed into new), then
// moved to cur and flagged twice by the client reading it: one mail, one
// row. One delivered while the follower is down comes when it starts again.
TEST_F(CliFollowMail, AMaildirMailIsOneRowHoweverItsClientMovesAndFlagsIt) {
    const std::filesystem::path maildir = m_directory.Path() / "Maildir";
    const std::filesystem::path state = m_directory.Path() / "follow.state";
    for (const char* sub : {"tmp", "new", "cur"}) std::filesystem::create_directories(maildir / sub);
    const auto deliver = [&](const std::string& unique, int momsn) {
        Write(maildir / "tmp" / unique, GatewayMail(momsn));
        std::filesystem::rename(maildir / "tmp" / unique, maildir / "new" / unique);
    };
    {
        const auto follower = Start(maildir, {"--json", "--state", Utf8Name(state)});
        deliver("1797414069.M1P7Q1.gateway", 123);
        ASSERT_TRUE(WaitForLines(1));
        EXPECT_THAT(Out()[0], HasSubstr("new/1797414069.M1P7Q1.gateway#1"));
        std::filesystem::rename(maildir / "new/1797414069.M1P7Q1.gateway",
                                maildir / "cur/1797414069.M1P7Q1.gateway:2,S");
        Quiet();
        std::filesystem::rename(maildir / "cur/1797414069.M1P7Q1.gateway:2,S",
                                maildir / "cur/1797414069.M1P7Q1.gateway:2,RS");
        Quiet();
        EXPECT_EQ(follower->Stop(), 0);
        EXPECT_EQ(Out().size(), 1u);
    }
    deliver("1797414669.M2P7Q1.gateway", 124);
    const auto again = Start(maildir, {"--json", "--state", Utf8Name(state)});
    ASSERT_TRUE(WaitForLines(1));
    Quiet();
    EXPECT_EQ(again->Stop(), 0);
    ASSERT_EQ(Out().size(), 1u);
    EXPECT_THAT(Out()[0], HasSubstr("\"momsn\":\"124\""));
    EXPECT_EQ(Err(), "");
}

// Gateway mails appended to a followed mbox in chunks of random sizes, cut
// anywhere, come each once as it is whole, as the rows that reading the
// mailbox once gives. Started again after the mailbox was rotated (moved
// away, a new one begun with the last two mails and two new ones), the
// follower writes only the new.
TEST_F(CliFollowMail, MailsAppendedToAnMboxComeEachOnceAsTheyAreWhole) {
    const std::filesystem::path mailbox = m_directory.Path() / "gateway.mbox";
    const std::filesystem::path state = m_directory.Path() / "follow.state";
    const auto separated = [](int momsn) {
        return "From sbdservice@example.org Wed Dec 16 10:21:09 2026\n" + GatewayMail(momsn) + "\n";
    };
    std::filesystem::copy_file(std::filesystem::path(ZEB_SOURCE_DIR) / "examples/gateway.mbox", mailbox);
    constexpr int kAppended = 40;
    {
        const auto follower = Start(mailbox, {"--json", "--state", Utf8Name(state)});
        ASSERT_TRUE(WaitForLines(3));
        std::string text;
        for (int momsn = 200; momsn < 200 + kAppended; ++momsn) text += separated(momsn);
        std::mt19937 random(7);
        std::ofstream out(mailbox, std::ios::binary | std::ios::app);
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t chunk = std::min<std::size_t>(1 + random() % 700, text.size() - at);
            out << text.substr(at, chunk) << std::flush;
            at += chunk;
            if (random() % 4 == 0) std::this_thread::sleep_for(3ms);
        }
        ASSERT_TRUE(WaitForLines(3 + kAppended));
        Quiet();
        EXPECT_EQ(follower->Stop(), 0);
    }
    const CliRun once = RunCli({"--format", "json", Utf8Name(mailbox)});
    ASSERT_EQ(Lines(once.out).size(), 3u + kAppended);
    EXPECT_EQ(Out(), Lines(once.out));
    EXPECT_EQ(Err(), "");

    std::filesystem::rename(mailbox, m_directory.Path() / "gateway.mbox.1");
    Write(mailbox, separated(200 + kAppended - 2) + separated(200 + kAppended - 1) + separated(300) +
                       separated(301));
    const auto again = Start(mailbox, {"--json", "--state", Utf8Name(state)});
    ASSERT_TRUE(WaitForLines(2));
    Quiet();
    EXPECT_EQ(again->Stop(), 0);
    const std::vector<std::string> rows = Out();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_THAT(rows[0], HasSubstr("\"input\":\"" + Utf8Name(mailbox) + "#3\""));
    EXPECT_THAT(rows[0], HasSubstr("\"momsn\":\"300\""));
    EXPECT_THAT(rows[1], HasSubstr("\"momsn\":\"301\""));
}

#endif

}  // namespace
