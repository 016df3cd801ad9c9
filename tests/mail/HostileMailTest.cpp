/*
 * Runs the real mail layer against malformed, oversized and awkward mails and checks the rows that
 * come out. A test builds a mail as text, writes it to its own folder and walks the file; the
 * walker opens it through the registered reader, so the layer has to be registered before the
 * first test. A broken mail is expected to end as one row with a clear message, and the next mail
 * in the same mailbox should still read. Two tests also check limits: on attachment size and on
 * how soon a stop takes effect.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "intake/InputWalker.h"
#include "intake/MailFile.h"
#include "intake/MailReader.h"
#include "mail/MailLayer.h"
#include "batch/MessageListReader.h"

namespace {

namespace fs = std::filesystem;

// Ends without a blank line, so that callers can add their own Content-Type before the headers
// close.
constexpr const char* kHeaders =
    "From: sbdservice@example.org\n"
    "Subject: SBD Msg From Unit: 300234010753370\n"
    "Date: Wed, 16 Dec 2026 09:41:09 +0000\n"
    "MIME-Version: 1.0\n";

// A gateway's mail with one attachment whose headers and base64 are given.
std::string GatewayMail(const std::string& disposition, const std::string& base64,
                        bool closed = true) {
    std::string mail = std::string(kHeaders) +
                       "Content-Type: multipart/mixed; boundary=\"b\"\n\n"
                       "--b\nContent-Type: text/plain\n\nMOMSN: 123\n"
                       "--b\nContent-Type: application/octet-stream\n"
                       "Content-Transfer-Encoding: base64\n" +
                       disposition + "\n\n" + base64 + "\n";
    // Leaving this line out makes a mail cut short, and also lets a caller append more attachment
    // data and close the mail itself.
    if (closed) mail += "--b--\n";
    return mail;
}

const std::string kAttached = "Content-Disposition: attachment; filename=\"300234010753370_000123.sbd\"";

struct Rows : InputWalkerSink {
    void Take(WalkedInput walked) override { rows.push_back(std::move(walked)); }
    bool StopRequested() const override { return stop; }
    std::vector<WalkedInput> rows;
    bool stop = false;
};

class HostileMailTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MailLayer::Register(); }

    void SetUp() override {
        m_folder = fs::temp_directory_path() /
                   ("zeb-hostile-mail-" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Two levels deep, so that a file name starting with "../../" would land in m_folder,
        // where a test can see it.
        fs::create_directories(m_folder / "a" / "b");
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::string Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(m_folder / name, std::ios::binary) << bytes;
        return (m_folder / name).string();
    }

    static std::vector<WalkedInput> Walk(const std::string& path) {
        std::istringstream noInput;
        InputWalker walker(noInput);
        Rows rows;
        walker.Walk(path, rows);
        return rows.rows;
    }

    static std::string OnlyError(const std::string& path) {
        const std::vector<WalkedInput> rows = Walk(path);
        EXPECT_EQ(rows.size(), 1u);
        // EXPECT does not end the function, so without this return an empty result would be
        // indexed below.
        if (rows.size() != 1) return {};
        EXPECT_FALSE(rows[0].resolution.resolved);
        EXPECT_EQ(rows[0].input, path + "#1");
        return rows[0].resolution.errorMessage;
    }

    fs::path m_folder;
};

TEST_F(HostileMailTest, AGatewayMailReadsAndItsCleanAttachment) {
    const std::vector<WalkedInput> rows = Walk(Write("ok.eml", GatewayMail(kAttached, "ERR4yDkBmgI4")));
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_TRUE(rows[0].resolution.resolved) << rows[0].resolution.errorMessage;
    EXPECT_EQ(rows[0].momsn, "123");
}

TEST_F(HostileMailTest, PartsNestedTenThousandDeepAreOneClearRow) {
    std::string mail = std::string(kHeaders) + "Content-Type: multipart/mixed; boundary=\"b0\"\n\n";
    constexpr int kDepth = 10000;
    // Each pass opens a multipart inside the one before: level 1 is a part of b0 and declares b1,
    // and so on up to b9999. The attachment sits in the innermost, and the next loop closes the
    // boundaries from b9999 back to b0.
    for (int level = 1; level < kDepth; ++level)
        mail += "--b" + std::to_string(level - 1) + "\nContent-Type: multipart/mixed; boundary=\"b" +
                std::to_string(level) + "\"\n\n";
    mail += "--b" + std::to_string(kDepth - 1) + "\n" + kAttached + "\n\nERR4yDkBmgI4\n";
    for (int level = kDepth; level-- > 0;) mail += "--b" + std::to_string(level) + "--\n";
    EXPECT_NE(OnlyError(Write("deep.eml", mail)).find("has parts nested deeper than a mail reader follows"),
              std::string::npos);
}

TEST_F(HostileMailTest, AMissingEndBoundaryIsAMailCutShort) {
    const std::string path = Write("cut.eml", GatewayMail(kAttached, "ERR4yDkBmgI4", false));
    EXPECT_EQ(OnlyError(path), "\"" + path + "#1\": the mail \"SBD Msg From Unit: 300234010753370\" of Wed, "
                               "16 Dec 2026 09:41:09 +0000 is cut short: a part ends before its closing boundary");
    // In a mailbox the next mail's separator ends it, and the next mail still reads.
    const std::string box = Write("cut.mbox", "From a Wed Dec 16 09:41:09 2026\n" +
                                                  GatewayMail(kAttached, "ERR4yDkBmgI4", false) +
                                                  "\nFrom a Wed Dec 16 09:51:09 2026\n" +
                                                  GatewayMail(kAttached, "ERR4yDkBmgI4"));
    const std::vector<WalkedInput> rows = Walk(box);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NE(rows[0].resolution.errorMessage.find("is cut short"), std::string::npos);
    EXPECT_TRUE(rows[1].resolution.resolved);
}

TEST_F(HostileMailTest, BrokenBase64IsRefusedNotGuessedAt) {
    // In order: a character outside the alphabet, eleven characters where twelve make nine bytes,
    // padding in the middle, padding after a complete text, and twelve characters with blanks
    // among them followed by one pad too many.
    for (const char* base64 : {"ERR4yD!kBmgI4", "ERR4yDkBmgI", "ERR4yDkBmg=I4", "ERR4yDkBmgI4====", "ERR4yD kBmg\nI4="}) {
        SCOPED_TRACE(base64);
        const std::string message = OnlyError(Write("broken.eml", GatewayMail(kAttached, base64)));
        EXPECT_NE(message.find("the attachment \"300234010753370_000123.sbd\" holds broken base64"),
                  std::string::npos) << message;
    }
}

// An attachment's name is never a path: nothing is written, and the name is
// shown with its control characters escaped.
TEST_F(HostileMailTest, AnAttachmentsNameIsOnlyShown) {
    const fs::path before = fs::current_path();
    fs::current_path(m_folder / "a" / "b");
    const std::vector<WalkedInput> rows = Walk(Write(
        "names.eml", GatewayMail("Content-Disposition: attachment; filename=\"../../x.sbd\"", "ERR4yDkBmgI4")));
    // Restored before the checks: a failed ASSERT returns at once, and TearDown would then delete
    // the folder the process stands in.
    fs::current_path(before);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].source, "../../x.sbd");
    EXPECT_TRUE(rows[0].resolution.resolved);
    // The filename* form is percent-encoded: %2F is a slash, %0A a newline, %1B the escape
    // character and %5B a bracket. Encoded slashes and control characters must be treated like
    // plain ones.
    const std::vector<WalkedInput> escaped = Walk(Write(
        "newline.eml", GatewayMail("Content-Disposition: attachment; filename*=utf-8''..%2F..%2Fy%0A%1B%5B2J.sbd",
                                   "ERR4yDkBmgI4")));
    ASSERT_EQ(escaped.size(), 1u);
    EXPECT_EQ(escaped[0].source, "../../y\\n\\x1B[2J.sbd");
    EXPECT_TRUE(fs::is_empty(m_folder / "a" / "b"));
    EXPECT_FALSE(fs::exists(m_folder / "x.sbd"));
    EXPECT_FALSE(fs::exists(m_folder / "a" / "x.sbd"));
}

// The mail as a mailbox export carries it is read a few kilobytes at a time
// and the attachment only up to the limit: a gigabyte costs no memory.
TEST_F(HostileMailTest, AGigabyteAttachmentIsRefusedUnread) {
    const std::string path = (m_folder / "huge.eml").string();
    {
        std::ofstream file(path, std::ios::binary);
        file << GatewayMail(kAttached, "", false);
        std::string lines;
        for (int i = 0; i < 1 << 14; ++i) lines += std::string(76, 'A') + "\n";
        // A block is 16384 lines of 77 bytes, 1261568 in all, so 852 writes pass the gigabyte
        // while the test itself keeps just one block in memory.
        for (std::size_t written = 0; written < (std::size_t{1} << 30); written += lines.size())
            file << lines;
        file << "--b--\n";
    }
    EXPECT_NE(OnlyError(path).find("the attachment \"300234010753370_000123.sbd\" is larger than 4096 bytes"),
              std::string::npos);
    fs::remove(path);
}

TEST_F(HostileMailTest, AHundredThousandMailsInOneMailboxAreEveryOneARow) {
    const std::string path = (m_folder / "many.mbox").string();
    constexpr int kMails = 100000;
    {
        std::ofstream file(path, std::ios::binary);
        const std::string mail = GatewayMail(kAttached, "ERR4yDkBmgI4");
        for (int i = 0; i < kMails; ++i) file << "From sbd@example.org Wed Dec 16 09:41:09 2026\n" << mail << "\n";
    }
    const std::vector<WalkedInput> rows = Walk(path);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kMails));
    for (int i : {0, 1, kMails / 2, kMails - 1}) {
        EXPECT_EQ(rows[i].input, path + "#" + std::to_string(i + 1));
        EXPECT_TRUE(rows[i].resolution.resolved);
    }
}

// The stop is asked while one huge mail is parsed, not only between mails:
// once it says stop, the parse ends, and nothing more is asked or given.
TEST_F(HostileMailTest, AStopEndsTheParseOfAHugeMailAtOnce) {
    const std::string path = (m_folder / "huge.eml").string();
    {
        std::ofstream file(path, std::ios::binary);
        file << GatewayMail(kAttached, "", false);
        const std::string lines(std::size_t{1} << 20, 'A');
        for (int i = 0; i < 64; ++i) file << lines << "\n";
        file << "--b--\n";
    }
    int asked = 0;
    int askedAfterStop = 0;
    auto source = MailReader::Registered()->Open(path, MailForm::Message, [&] {
        // The 101st call is the first to say stop and is counted in askedAfterStop too, so the
        // bound of 3 below allows two more questions at the most while the parser unwinds.
        if (++asked > 100) ++askedAfterStop;
        return asked > 100;
    });
    Mail mail;
    // A stop looks like the end of the file: Next gives no mail, and Error stays empty, so a
    // caller does not report the mail as broken.
    EXPECT_FALSE(source->Next(mail));
    EXPECT_EQ(source->Error(), "");
    EXPECT_GT(asked, 100);
    EXPECT_LE(askedAfterStop, 3);
    // The message list stops the same way, with no row for the mail.
    MessageListReader reader({path});
    // Cancelled straight after it is made; the wait then ends only once the reader says it has
    // finished, so the rows are looked at when no more can come.
    reader.Cancel();
    while (!reader.GetProgress().finished) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(reader.GetProgress().cancelled);
    EXPECT_TRUE(reader.TakeRows().empty());
}

TEST_F(HostileMailTest, ATextInACharsetThatCannotBeReadIsSaid) {
    // The part does hold a good payload line, yet it must not be used, since in an unknown charset
    // the bytes cannot be taken for that text. The charset's name comes from the mail, so its
    // escape character is shown escaped.
    const std::string mail = std::string(kHeaders) +
                             "Content-Type: text/plain; charset=\"x-\x1b" "unknown\"\n\nPayload: 111478C839019A0238\n";
    const std::string message = OnlyError(Write("charset.eml", mail));
    EXPECT_NE(message.find("holds no \".sbd\" attachment and no text with a \"Payload:\" line; a text part is "
                           "in the charset \"x-\\x1Bunknown\", which cannot be read"),
              std::string::npos) << message;
}

}  // namespace
