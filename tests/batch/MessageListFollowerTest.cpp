#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "batch/MessageListFollower.h"
#include "decode/HexDigits.h"
#include "mail/MailLayer.h"
#include "tests/batch/ReadRows.h"
#include "tests/cli/TempDirectory.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string kPosition = "111478C839019A0238";
const std::string kBeacon = "143412702D340E043C";
const std::string kBgan = "2E2C7E985A36A50307";

std::string Name(int momsn) { return "300234010753370_" + std::to_string(momsn) + ".sbd"; }

// Settles in a fifth of a second, so that a short file's row comes soon.
FollowOptions Quick() {
    FollowOptions options;
    options.settleTime = 200ms;
    options.rescanInterval = 500ms;
    return options;
}

std::vector<std::uint64_t> Identities(const std::vector<MessageRow>& rows) {
    std::vector<std::uint64_t> identities;
    for (const MessageRow& row : rows) identities.push_back(row.identity);
    return identities;
}

// The rows a follower gives until `done` holds for all given so far, or half
// a minute has passed.
std::vector<MessageRow> RowsUntil(MessageListFollower& follower,
                                  const std::function<bool(const std::vector<MessageRow>&)>& done) {
    std::vector<MessageRow> rows;
    for (const auto end = std::chrono::steady_clock::now() + 30s;
         !done(rows) && std::chrono::steady_clock::now() < end;) {
        for (MessageRow& row : follower.TakeRows()) rows.push_back(std::move(row));
        std::this_thread::sleep_for(2ms);
    }
    return rows;
}

std::vector<std::string> Sources(const std::vector<MessageRow>& rows) {
    std::vector<std::string> sources;
    for (const MessageRow& row : rows) sources.push_back(row.source);
    return sources;
}

bool CaughtUp(MessageListFollower& follower) {
    for (const auto end = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < end;) {
        if (follower.GetStatus().caughtUp) return true;
        std::this_thread::sleep_for(2ms);
    }
    return false;
}

void Append(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::app) << text;
}

// Following a folder the list has read: what it listed comes no more, what
// arrived after the reading (before following began, or after) comes once,
// named as the reader names it, an attachment written in two pieces once it
// is whole, and a notification once the next one has begun.
TEST(MessageListFollower, AfterAReadingOnlyWhatIsNewComesOnceEach) {
    const TempDirectory directory;
    const std::filesystem::path folder = directory.Path() / "incoming";
    std::filesystem::create_directory(folder);
    std::ofstream(folder / Name(1), std::ios::binary) << PayloadBytes(kPosition);
    std::ofstream(folder / "short.sbd", std::ios::binary) << "1234";
    Append(folder / "box.txt", Mail(1, 1797414067, kBeacon) + Mail(2, 1797414068, kPosition));
    const std::vector<MessageRow> read = ReadRows({folder.string()});
    ASSERT_EQ(read.size(), 4u);

    // Between the reading and the start of following.
    std::ofstream(folder / Name(2), std::ios::binary) << PayloadBytes(kBeacon);
    MessageListFollower follower(folder.string(), Identities(read), Quick());
    std::vector<MessageRow> rows = RowsUntil(follower, [](const auto& rows) { return rows.size() >= 1; });
    ASSERT_TRUE(CaughtUp(follower));
    EXPECT_THAT(Sources(rows), ElementsAre(Name(2)));

    // Renamed in before it is whole, and finished there. (Windows renames no
    // file that is open, so the writer opens it again.)
    std::ofstream(directory.Path() / "outside.sbd", std::ios::binary) << PayloadBytes(kBgan).substr(0, 4);
    std::filesystem::rename(directory.Path() / "outside.sbd", folder / Name(3));
    std::this_thread::sleep_for(100ms);
    std::ofstream(folder / Name(3), std::ios::binary | std::ios::app) << PayloadBytes(kBgan).substr(4);
    Append(folder / "box.txt", Mail(3, 1797414069, kBgan) + "From sbd@example.org");
    for (MessageRow& row : RowsUntil(follower, [](const auto& more) { return more.size() >= 2; }))
        rows.push_back(std::move(row));
    std::this_thread::sleep_for(500ms);  // and nothing more: "short.sbd" was listed already
    for (MessageRow& row : follower.TakeRows()) rows.push_back(std::move(row));
    ASSERT_THAT(Sources(rows), testing::UnorderedElementsAre(Name(2), Name(3), "box.txt#3"));
    for (const MessageRow& row : rows) {
        ASSERT_TRUE(row.message) << row.source << ": " << row.error;
        const std::string expected = row.source == Name(2) ? kBeacon : kBgan;
        EXPECT_EQ(HexDigits(row.resolved->payload), expected) << row.source;
    }
    const MessageRow& mail = rows[0].source == "box.txt#3" ? rows[0] : rows[1].source == "box.txt#3" ? rows[1] : rows[2];
    EXPECT_EQ(mail.momsn, "3");
    // Named as a reading of the folder names it, with '/' on every system.
    EXPECT_EQ(mail.input, folder.string() + "/box.txt#3");
}

// A file the reading found short, being written, is a row again once it
// is whole, with its message; one that stays short is not listed twice.
TEST(MessageListFollower, AFileShortWhenReadComesAgainOnceWhole) {
    const TempDirectory directory;
    std::ofstream(directory.Path() / Name(1), std::ios::binary) << PayloadBytes(kPosition).substr(0, 5);
    std::ofstream(directory.Path() / Name(2), std::ios::binary) << "12";
    const std::vector<MessageRow> read = ReadRows({directory.Path().string()});
    ASSERT_EQ(read.size(), 2u);
    ASSERT_FALSE(read[0].message);

    MessageListFollower follower(directory.Path().string(), Identities(read), Quick());
    ASSERT_TRUE(CaughtUp(follower));
    Append(directory.Path() / Name(1), PayloadBytes(kPosition).substr(5));
    std::vector<MessageRow> rows = RowsUntil(follower, [](const auto& rows) { return !rows.empty(); });
    std::this_thread::sleep_for(600ms);  // past the settle time of the short one
    for (MessageRow& row : follower.TakeRows()) rows.push_back(std::move(row));
    ASSERT_THAT(Sources(rows), ElementsAre(Name(1)));
    ASSERT_TRUE(rows[0].message);
    EXPECT_EQ(HexDigits(rows[0].resolved->payload), kPosition);
}

// A mailbox replaced by a new one that begins with what the old one held
// lists only its new notifications; a folder that goes is said, and
// following goes on once it is back.
TEST(MessageListFollower, ARotatedMailboxAndAFolderThatGoesAndComesBack) {
    const TempDirectory directory;
    const std::filesystem::path mailbox = directory.Path() / "mail.mbox";
    Append(mailbox, Mail(1, 1797414067, kBeacon));
    const std::vector<MessageRow> read = ReadRows({mailbox.string()});
    ASSERT_EQ(read.size(), 1u);
    {
        MessageListFollower follower(mailbox.string(), Identities(read), Quick());
        ASSERT_TRUE(CaughtUp(follower));
        std::filesystem::rename(mailbox, directory.Path() / "mail.mbox.1");
        Append(directory.Path() / "new.mbox", Mail(1, 1797414067, kBeacon) + Mail(2, 1797414070, kPosition));
        std::filesystem::rename(directory.Path() / "new.mbox", mailbox);
        const std::vector<MessageRow> rows = RowsUntil(follower, [](const auto& rows) { return !rows.empty(); });
        std::this_thread::sleep_for(600ms);
        EXPECT_THAT(follower.TakeRows(), IsEmpty());
        ASSERT_THAT(Sources(rows), ElementsAre("mail.mbox#2"));
        EXPECT_EQ(rows[0].momsn, "2");
    }

    const std::filesystem::path folder = directory.Path() / "incoming";
    std::filesystem::create_directory(folder);
    MessageListFollower follower(folder.string(), {}, Quick());
    ASSERT_TRUE(CaughtUp(follower));
    std::filesystem::remove_all(folder);
    RowsUntil(follower, [&](const auto&) { return follower.GetStatus().targetGone; });
    EXPECT_TRUE(follower.GetStatus().targetGone);
    std::filesystem::create_directory(folder);
    std::ofstream(folder / Name(7), std::ios::binary) << PayloadBytes(kBgan);
    const std::vector<MessageRow> rows = RowsUntil(follower, [](const auto& rows) { return !rows.empty(); });
    EXPECT_FALSE(follower.GetStatus().targetGone);
    EXPECT_THAT(Sources(rows), ElementsAre(Name(7)));
}

// Stopped while it reads a text of gigabytes without one line end: the
// thread ends, rather than reading on to the end of the file first.
TEST(MessageListFollower, StopsInsideAHugeText) {
    const TempDirectory directory;
    const std::filesystem::path huge = directory.Path() / "huge.txt";
    std::ofstream(huge, std::ios::binary).flush();
    ASSERT_GT(MakeHugeText(huge, {std::uintmax_t{1} << 40, std::uintmax_t{8} << 30, std::uintmax_t{1} << 30}), 0u)
        << "no room for a text of a GiB";
    MessageListFollower follower(huge.string(), {}, Quick());
    std::this_thread::sleep_for(100ms);
    follower.Stop();
    for (const auto end = std::chrono::steady_clock::now() + 30s;
         !follower.GetStatus().finished && std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(2ms);
    EXPECT_TRUE(follower.GetStatus().finished) << "the text is not read to its end in half a minute";
    EXPECT_FALSE(follower.GetStatus().caughtUp);
}

#ifdef __linux__
// A gateway's mail renamed into a folder followed, and one in an mbox that
// grows: each comes as the rows a reading of the same files gives, named
// by its attachment, with the gateway's fields.
TEST(MessageListFollower, MailComesAsTheRowsOfAReading) {
    MailLayer::Register();
    const TempDirectory directory;
    const std::filesystem::path folder = directory.Path() / "incoming";
    std::filesystem::create_directories(folder);
    const std::filesystem::path examples = std::filesystem::path(ZEB_SOURCE_DIR) / "examples";
    std::filesystem::copy_file(examples / "gateway.mbox", directory.Path() / "gateway.mbox");
    std::ofstream(folder / "day.mbox", std::ios::binary).flush();
    MessageListFollower follower(folder.string(), {}, Quick());
    ASSERT_TRUE(CaughtUp(follower));

    std::filesystem::copy_file(examples / "gateway.eml", directory.Path() / "gateway.eml");
    std::filesystem::rename(directory.Path() / "gateway.eml", folder / "gateway.eml");
    std::ifstream mailbox(directory.Path() / "gateway.mbox", std::ios::binary);
    Append(folder / "day.mbox", std::string(std::istreambuf_iterator<char>(mailbox), {}));
    const std::size_t expected = ReadRows({(examples / "gateway.eml").string()}).size() +
                                 ReadRows({(examples / "gateway.mbox").string()}).size();
    std::vector<MessageRow> rows = RowsUntil(follower, [&](const auto& rows) { return rows.size() >= expected; });
    std::this_thread::sleep_for(500ms);  // and nothing more
    for (MessageRow& row : follower.TakeRows()) rows.push_back(std::move(row));

    std::vector<MessageRow> read = ReadRows({(folder / "gateway.eml").string(), (folder / "day.mbox").string()});
    ASSERT_EQ(rows.size(), read.size());
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.input < b.input; });
    std::sort(read.begin(), read.end(), [](const auto& a, const auto& b) { return a.input < b.input; });
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const MessageRow& row = rows[index];
        SCOPED_TRACE(row.input);
        EXPECT_EQ(row.input, read[index].input);
        EXPECT_EQ(row.source, read[index].source);
        EXPECT_EQ(row.imei, read[index].imei);
        EXPECT_EQ(row.momsn, read[index].momsn);
        ASSERT_TRUE(row.gateway && read[index].gateway);
        EXPECT_EQ(row.gateway->subject, read[index].gateway->subject);
        EXPECT_EQ(row.gateway->cepRadiusKm, read[index].gateway->cepRadiusKm);
        ASSERT_EQ(row.resolved.has_value(), read[index].resolved.has_value());
        if (row.resolved) {
            EXPECT_EQ(HexDigits(row.resolved->payload), HexDigits(read[index].resolved->payload));
        }
    }
    EXPECT_THAT(Sources(rows), testing::Contains("300234010753370_000123.sbd"));
}
#endif

}  // namespace
