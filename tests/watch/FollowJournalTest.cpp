/*
 * Journals that follow a target into an output are checked by recording progress, dropping the
 * journal and opening the same state file again. The fixture's Open turns short names into paths
 * in a temporary directory, so reopening with other names poses as another follow. RecordSome and
 * ExpectRecorded are a pair: a record changed in the first changes the numbers expected by the
 * second. The refusal tests alter the state file between two openings, then compare its bytes with
 * what was put there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "tests/cli/TempDirectory.h"
#include "watch/FollowJournal.h"

namespace {

using testing::HasSubstr;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void AppendTo(const std::filesystem::path& path, const std::string& bytes) {
    // The stream is a temporary, closed at the end of the statement, so the bytes are in the file
    // before the next opening reads it.
    std::ofstream(path, std::ios::binary | std::ios::app) << bytes;
}

class FollowJournalTest : public testing::Test {
protected:
    std::unique_ptr<FollowJournal> Open(FollowProgress& progress, std::string& error,
                                        const std::string& target = "in",
                                        const std::string& output = "out.jsonl") {
        return FollowJournal::Open(m_state, (m_directory.Path() / target).string(),
                                   (m_directory.Path() / output).string(), progress, error);
    }

    // Two attachments, a text read twice with a restart between, a name
    // with a line feed and a backslash in it.
    void RecordSome(FollowJournal& journal) {
        ASSERT_TRUE(journal.AttachmentTaken("300234010753370_1.sbd", 100));
        // The state is kept in lines, so a line feed in a name must not end its record;
        // ExpectRecorded wants the name back unchanged.
        ASSERT_TRUE(journal.AttachmentTaken("odd\nname\\.sbd", 200));
        TextProgress text;
        text.offset = 500;
        text.count = 1;
        text.anchor = 0xABCDEF;
        ASSERT_TRUE(journal.NotificationTaken("day.mbox", text, 0x1111, 300));
        ASSERT_TRUE(journal.TextRestarted("day.mbox"));
        // Only the offset changes for the second reading, so count and anchor are expected as
        // first set. The restart moves key 0x1111 to the former keys, and 0x2222 is then the one
        // current key.
        text.offset = 40;
        ASSERT_TRUE(journal.NotificationTaken("day.mbox", text, 0x2222, 400));
        ASSERT_TRUE(journal.AttachmentForgotten("300234010753370_1.sbd"));
    }

    static void ExpectRecorded(const FollowProgress& progress) {
        EXPECT_FALSE(progress.fresh);
        // The last record to carry an output offset is the second notification's, 400; forgetting
        // an attachment carries none.
        EXPECT_EQ(progress.outputOffset, 400u);
        EXPECT_EQ(progress.attachments.Size(), 1u);
        EXPECT_TRUE(progress.attachments.Contains("odd\nname\\.sbd"));
        ASSERT_EQ(progress.texts.count("day.mbox"), 1u);
        const TextProgress& text = progress.texts.at("day.mbox");
        EXPECT_EQ(text.offset, 40u);
        EXPECT_EQ(text.count, 1u);
        EXPECT_EQ(text.anchor, 0xABCDEFu);
        EXPECT_EQ(text.keys, (KeyCounts{{0x2222, 1}}));
        EXPECT_EQ(text.formerKeys, (KeyCounts{{0x1111, 1}}));
    }

    TempDirectory m_directory;
    // Built from m_directory, so it must be declared after it.
    std::string m_state = (m_directory.Path() / "follow.state").string();
};

TEST_F(FollowJournalTest, WhatIsRecordedIsThereWhenOpenedAgainAndAfterThat) {
    std::string error;
    FollowProgress first;
    {
        // The block drops this journal before the state is opened again.
        const auto journal = Open(first, error);
        ASSERT_TRUE(journal) << error;
        EXPECT_TRUE(first.fresh);
        RecordSome(*journal);
    }
    FollowProgress second;
    // The returned journal is a temporary, gone before the third opening below.
    ASSERT_TRUE(Open(second, error)) << error;
    ExpectRecorded(second);
    // Opening wrote the state afresh; it reads back the same.
    FollowProgress third;
    ASSERT_TRUE(Open(third, error)) << error;
    ExpectRecorded(third);
    EXPECT_FALSE(std::filesystem::exists(m_state + ".new"));
}

// A kill in the middle of a line leaves a part of it, without its line feed.
TEST_F(FollowJournalTest, ALineCutOffByAKillIsLeftOut) {
    std::string error;
    FollowProgress first;
    {
        const auto journal = Open(first, error);
        ASSERT_TRUE(journal) << error;
        RecordSome(*journal);
    }
    // Were this piece taken as a record, there would be two attachments and perhaps an output
    // offset of 500, where ExpectRecorded wants one and 400.
    AppendTo(m_state, "seen 500 300234010753370_9.s");
    FollowProgress second;
    ASSERT_TRUE(Open(second, error)) << error;
    ExpectRecorded(second);
}

struct Refusal {
    const char* name;
    std::string contents;  // of the state file, before it is opened
    std::string target;
    std::string output;
    const char* message;
};

// GoogleTest finds this by its name and argument type, and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class FollowJournalRefusal : public FollowJournalTest, public testing::WithParamInterface<Refusal> {};

// A state is never read as something else, nor overwritten when it is not
// ours: the file stays as it was.
TEST_P(FollowJournalRefusal, LeavesTheFileAsItWas) {
    std::string error;
    {
        FollowProgress progress;
        const auto journal = Open(progress, error);
        ASSERT_TRUE(journal) << error;
        ASSERT_TRUE(journal->AttachmentTaken("a.sbd", 10));
    }
    // Empty contents keep the state just written, for the cases where only the target or output
    // differs. A leading "+" adds the rest after that state, and other contents replace it whole.
    std::string contents = GetParam().contents.empty() ? ReadFile(m_state) : GetParam().contents;
    if (GetParam().contents.starts_with("+")) contents = ReadFile(m_state) + GetParam().contents.substr(1);
    std::ofstream(m_state, std::ios::binary | std::ios::trunc) << contents;
    FollowProgress progress;
    EXPECT_FALSE(Open(progress, error, GetParam().target, GetParam().output));
    EXPECT_THAT(error, HasSubstr(GetParam().message));
    EXPECT_EQ(ReadFile(m_state), contents);
}

INSTANTIATE_TEST_SUITE_P(
    States, FollowJournalRefusal,
    testing::Values(
        Refusal{"OtherTarget", "", "elsewhere", "out.jsonl", "was kept for following"},
        Refusal{"OtherOutput", "", "in", "other.jsonl", "was kept for the output"},
        Refusal{"DamagedLine", "+seen x\nseen 20 b.sbd\n", "in", "out.jsonl", "is damaged at line 6"},
        Refusal{"NoState", "notes\nmore notes\n", "in", "out.jsonl", "is no state file"},
        Refusal{"NoStateOneLine", "one line without a line feed", "in", "out.jsonl",
                "is no state file"}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(FollowJournalTest, AStateThatCannotBeWrittenIsRefused) {
    std::string error;
    FollowProgress progress;
    // The folder "missing" is never made, so no file can be created in it.
    m_state = (m_directory.Path() / "missing" / "follow.state").string();
    EXPECT_FALSE(Open(progress, error));
    EXPECT_THAT(error, HasSubstr("cannot be written"));
}

}  // namespace
