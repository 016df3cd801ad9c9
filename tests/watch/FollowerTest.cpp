#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "mail/MailLayer.h"
#include "tests/cli/TempDirectory.h"
#include "tests/watch/FollowedMessages.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Nine bytes whose digits end in the number's, so each file is told apart.
std::string PayloadBytes(unsigned number) {
    std::string bytes = "\x11\x3C\x7B\xDE\x2D\x41\xC8";
    bytes += static_cast<char>((number >> 8) & 0xFF);
    bytes += static_cast<char>(number & 0xFF);
    return bytes;
}

std::string PayloadDigits(unsigned number) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04X", number & 0xFFFF);
    return std::string("113C7BDE2D41C8") + digits;
}

std::string Notification(unsigned number) {
    return "From sbd@example.org Wed Dec 16 09:41:09 2026\nMOMSN: " + std::to_string(number) +
           "\nPayload: " + PayloadDigits(number) + "\n\n";
}

void Write(const std::filesystem::path& path, const std::string& bytes,
           std::ios::openmode mode = std::ios::trunc) {
    std::ofstream(path, std::ios::binary | mode) << bytes;
}

// Written elsewhere, then renamed in, as a mail gateway delivers.
void RenameIn(const std::filesystem::path& folder, const std::string& name, const std::string& bytes) {
    const std::filesystem::path outside = folder.parent_path() / (name + ".part");
    Write(outside, bytes);
    std::filesystem::rename(outside, folder / name);
}

std::vector<std::string> Inputs(const std::vector<WalkedInput>& taken) {
    std::vector<std::string> inputs;
    for (const WalkedInput& walked : taken) inputs.push_back(walked.input);
    return inputs;
}

std::map<std::string, int> PayloadCounts(const std::vector<WalkedInput>& taken) {
    std::map<std::string, int> counts;
    for (const WalkedInput& walked : taken) ++counts[PayloadOf(walked)];
    return counts;
}

class FollowerTest : public testing::TestWithParam<WatchMethod> {
protected:
    FollowerTest() { std::filesystem::create_directory(m_folder); }

    FollowOptions Options(const std::filesystem::path& target) const {
        FollowOptions options;
        options.target = target.string();
        options.method = GetParam();
        options.settleTime = 300ms;
        options.rescanInterval = 400ms;
        options.pollInterval = 50ms;
        return options;
    }

    // As the follower names a file of the folder, as the walker does.
    std::string PathIn(const std::string& name) const { return m_folder.string() + "/" + name; }

    // Long enough for every settle and a few listings: what has not come by
    // then would not come at all.
    static void Quiet() { std::this_thread::sleep_for(1500ms); }

    TempDirectory m_directory;
    std::filesystem::path m_folder = m_directory.Path() / "in";
};

TEST_P(FollowerTest, WhatIsThereComesFirstInNameOrderThenEachArrivalOnce) {
    Write(m_folder / "300234010753370_10.sbd", PayloadBytes(10));
    Write(m_folder / "300234010753370_9.sbd", PayloadBytes(9));
    Write(m_folder / "day.mbox", Notification(1));
    Write(m_folder / "notes.doc", "not a message");
    FollowedMessages followed(Options(m_folder));
    ASSERT_TRUE(followed.WaitFor([&](const auto&) { return followed.caughtUp.load(); }));
    ASSERT_TRUE(followed.WaitForCount(3));
    EXPECT_THAT(Inputs(followed.Taken()),
                ElementsAre(PathIn("300234010753370_9.sbd"), PathIn("300234010753370_10.sbd"),
                            PathIn("day.mbox") + "#1"));

    // In two pieces with a pause between, renamed in, appended in two pieces.
    {
        std::ofstream piecewise(m_folder / "300234010753370_11.sbd", std::ios::binary);
        piecewise << PayloadBytes(11).substr(0, 4) << std::flush;
        std::this_thread::sleep_for(100ms);
        piecewise << PayloadBytes(11).substr(4) << std::flush;
    }
    RenameIn(m_folder, "300234010753370_12.sbd", PayloadBytes(12));
    Write(m_folder / "day.mbox", Notification(2).substr(0, 30), std::ios::app);
    std::this_thread::sleep_for(100ms);
    Write(m_folder / "day.mbox", Notification(2).substr(30), std::ios::app);
    ASSERT_TRUE(followed.WaitForCount(6));
    Quiet();
    const std::vector<WalkedInput> taken = followed.Taken();
    ASSERT_EQ(taken.size(), 6u);
    for (unsigned number : {9u, 10u, 11u, 12u, 1u, 2u})
        EXPECT_EQ(PayloadCounts(taken)[PayloadDigits(number)], 1) << number;
    EXPECT_EQ(taken[5].input, PathIn("day.mbox") + "#2");
    EXPECT_EQ(taken[5].momsn, "2");
    EXPECT_EQ(taken[3].imei, "300234010753370");
}

// Of any size but 9 bytes, an attachment is a failure once it stops
// changing; a file that reaches its 9 bytes meanwhile is its message.
TEST_P(FollowerTest, AnAttachmentOfTheWrongSizeFailsOnceItHasSettled) {
    FollowedMessages followed(Options(m_folder));
    ASSERT_TRUE(followed.WaitFor([&](const auto&) { return followed.caughtUp.load(); }));
    Write(m_folder / "short.sbd", PayloadBytes(1).substr(0, 5));
    Write(m_folder / "long.sbd", PayloadBytes(2) + "xyz");
    Write(m_folder / "slow.sbd", PayloadBytes(3).substr(0, 5));
    std::this_thread::sleep_for(100ms);
    Write(m_folder / "slow.sbd", PayloadBytes(3).substr(5), std::ios::app);
    ASSERT_TRUE(followed.WaitForCount(3));
    Quiet();
    std::map<std::string, std::string> outcome;
    for (const WalkedInput& walked : followed.Taken())
        outcome[walked.source] = walked.resolution.resolved ? PayloadOf(walked)
                                                            : walked.resolution.errorMessage;
    EXPECT_EQ(outcome.size(), 3u);
    EXPECT_EQ(outcome["slow.sbd"], PayloadDigits(3));
    EXPECT_THAT(outcome["short.sbd"], HasSubstr("has incorrect size"));
    EXPECT_THAT(outcome["long.sbd"], HasSubstr("has incorrect size"));
}

// What is whole at the start counts as read; what is still being written
// then is new, once it is whole.
TEST_P(FollowerTest, NewOnlySkipsWhatIsWholeAtTheStart) {
    Write(m_folder / "old.sbd", PayloadBytes(1));
    Write(m_folder / "junk.sbd", "abc");
    Write(m_folder / "growing.sbd", PayloadBytes(2).substr(0, 3));
    Write(m_folder / "day.mbox", Notification(3) + Notification(4).substr(0, 40));
    FollowOptions options = Options(m_folder);
    options.newOnly = true;
    FollowedMessages followed(options);
    ASSERT_TRUE(followed.WaitFor([&](const auto&) { return followed.caughtUp.load(); }));
    Write(m_folder / "growing.sbd", PayloadBytes(2).substr(3), std::ios::app);
    Write(m_folder / "day.mbox", Notification(4).substr(40), std::ios::app);
    Write(m_folder / "new.sbd", PayloadBytes(5));
    ASSERT_TRUE(followed.WaitForCount(3));
    Quiet();
    const auto counts = PayloadCounts(followed.Taken());
    EXPECT_EQ(counts, (std::map<std::string, int>{
                          {PayloadDigits(2), 1}, {PayloadDigits(4), 1}, {PayloadDigits(5), 1}}));
}

// A folder moved away is said to be gone; back, it is followed again, and
// only what came meanwhile is new.
TEST_P(FollowerTest, AFolderThatGoesAndComesBackIsFollowedAgain) {
    Write(m_folder / "a.sbd", PayloadBytes(1));
    FollowedMessages followed(Options(m_folder));
    ASSERT_TRUE(followed.WaitForCount(1));
    const std::filesystem::path away = m_directory.Path() / "away";
    std::filesystem::rename(m_folder, away);
    ASSERT_TRUE(followed.WaitFor([&](const auto&) { return followed.Gone() == 1; }));
    Write(away / "b.sbd", PayloadBytes(2));
    std::filesystem::rename(away, m_folder);
    ASSERT_TRUE(followed.WaitFor([&](const auto&) { return followed.Back() == 1; }));
    Write(m_folder / "c.sbd", PayloadBytes(3));
    ASSERT_TRUE(followed.WaitForCount(3));
    Quiet();
    EXPECT_EQ(PayloadCounts(followed.Taken()),
              (std::map<std::string, int>{
                  {PayloadDigits(1), 1}, {PayloadDigits(2), 1}, {PayloadDigits(3), 1}}));
    EXPECT_EQ(followed.Gone(), 1);
}

// One mailbox followed alone: appended notifications come as they are
// whole, and after a rotation (renamed away, a new one begun) only the new.
TEST_P(FollowerTest, AMailboxIsFollowedThroughItsRotation) {
    const std::filesystem::path mailbox = m_folder / "inbox";
    Write(mailbox, Notification(1));
    FollowedMessages followed(Options(mailbox));
    ASSERT_TRUE(followed.WaitForCount(1));
    Write(mailbox, Notification(2), std::ios::app);
    ASSERT_TRUE(followed.WaitForCount(2));
    std::filesystem::rename(mailbox, m_folder / "inbox.1");
    Write(mailbox, Notification(2) + Notification(3));
    ASSERT_TRUE(followed.WaitForCount(3));
    Quiet();
    const std::vector<WalkedInput> taken = followed.Taken();
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(PayloadOf(taken[2]), PayloadDigits(3));
    EXPECT_EQ(taken[2].input, mailbox.string() + "#2");
}

// A mail that never stops growing is not waited for without end: past the
// size a mail is waited for, it is one failed input, while it still grows,
// and once only.
TEST_P(FollowerTest, AMailThatKeepsGrowingPastTheLimitIsOneFailure) {
    FollowOptions options = Options(m_folder);
    options.mailSizeLimit = 64 * 1024;
    FollowedMessages followed(options);
    ASSERT_TRUE(followed.WaitFor([&](const auto&) { return followed.caughtUp.load(); }));
    const std::filesystem::path mail = m_folder / "endless.eml";
    Write(mail, "MIME-Version: 1.0\nSubject: SBD Msg From Unit: 300234010753370\n\n");
    std::atomic<bool> failed{false};
    std::thread writer([&] {
        const std::string block(8 * 1024, 'x');
        for (int round = 0; round < 400 && !failed; ++round) {
            Write(mail, block + "\n", std::ios::app);
            std::this_thread::sleep_for(20ms);
        }
    });
    const bool came = followed.WaitForCount(1);
    failed = true;
    writer.join();
    ASSERT_TRUE(came);
    Quiet();
    const std::vector<WalkedInput> taken = followed.Taken();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].input, PathIn("endless.eml"));
    EXPECT_THAT(taken[0].resolution.errorMessage,
                HasSubstr("is a mail still being written at"));
}

#ifdef __linux__
// In an mbox a gateway appends to, a mail larger than a mail is read up to
// is a failed input, unread, and the mails on either side come as ever.
TEST_P(FollowerTest, AnMboxMailPastTheLimitIsAFailureBetweenTheOthers) {
    MailLayer::Register();
    const auto mail = [](const std::string& body) {
        return "From sbdservice@example.org Wed Dec 16 10:21:09 2026\nMIME-Version: 1.0\n"
               "Subject: SBD Msg From Unit: 300234010753370\nContent-Type: multipart/mixed; "
               "boundary=\"b\"\n\n--b\nContent-Type: text/plain\n\n" + body +
               "\n--b\nContent-Type: application/octet-stream\nContent-Transfer-Encoding: base64\n"
               "Content-Disposition: attachment; filename=\"300234010753370_000123.sbd\"\n\n"
               "ERR4yDkBmgI4\n--b--\n\n";
    };
    const std::filesystem::path mailbox = m_folder / "gateway.mbox";
    Write(mailbox, "");
    FollowOptions options = Options(mailbox);
    options.mailSizeLimit = 16 * 1024;
    FollowedMessages followed(options);
    ASSERT_TRUE(followed.WaitFor([&](const auto&) { return followed.caughtUp.load(); }));
    Write(mailbox, mail("MOMSN: 1") + mail(std::string(64 * 1024, 'x')) + mail("MOMSN: 3"),
          std::ios::app);
    ASSERT_TRUE(followed.WaitForCount(3));
    Quiet();
    const std::vector<WalkedInput> taken = followed.Taken();
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[0].momsn, "1");
    EXPECT_EQ(PayloadOf(taken[0]), "111478C839019A0238");
    EXPECT_EQ(taken[1].input, mailbox.string() + "#2");
    EXPECT_THAT(taken[1].resolution.errorMessage, HasSubstr("bytes that a mail of a followed mailbox is read up to"));
    EXPECT_EQ(taken[2].momsn, "3");
    EXPECT_EQ(taken[2].input, mailbox.string() + "#3");
}
#endif

INSTANTIATE_TEST_SUITE_P(Methods, FollowerTest,
                         testing::Values(WatchMethod::System, WatchMethod::Polling),
                         [](const testing::TestParamInfo<WatchMethod>& info) {
                             return info.param == WatchMethod::System ? "System" : "Polling";
                         });

#ifdef __linux__
int MaxQueuedEvents() {
    std::ifstream limit("/proc/sys/fs/inotify/max_queued_events");
    int events = 0;
    limit >> events;
    return events;
}

// The follower is held while files keep coming, until the system's queue of
// changes overflows: the listing that follows finds every file, each once.
TEST(FollowerOverflow, TheListingFindsWhatTheSystemLostCountOf) {
    const int limit = MaxQueuedEvents();
    // Each file written in place tells of itself three times.
    const unsigned count = static_cast<unsigned>(limit / 3 + 2000);
    if (limit <= 0 || count > 60000) GTEST_SKIP() << "the queue holds " << limit << " changes";
    const TempDirectory directory;
    FollowOptions options;
    options.target = directory.Path().string();
    FollowedMessages followed(options);
    ASSERT_TRUE(followed.WaitFor([&](const auto&) { return followed.caughtUp.load(); }));
    followed.HoldNextTake();
    Write(directory.Path() / "first.sbd", PayloadBytes(0));
    ASSERT_TRUE(followed.WaitForCount(1));
    for (unsigned number = 1; number <= count; ++number)
        Write(directory.Path() / ("300234010753370_" + std::to_string(number) + ".sbd"),
              PayloadBytes(number));
    followed.Release();
    ASSERT_TRUE(followed.WaitForCount(count + 1));
    EXPECT_GE(followed.changesLost.load(), 1);
    std::map<std::string, int> names;
    for (const WalkedInput& walked : followed.Taken()) ++names[walked.source];
    EXPECT_EQ(names.size(), count + 1);
    for (const auto& [name, times] : names) EXPECT_EQ(times, 1) << name;
}
#endif

}  // namespace
