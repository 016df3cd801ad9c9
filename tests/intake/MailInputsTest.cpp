/*
 * Checks which rows the intake makes of mail files without needing a mail library. A test writes a
 * small file whose headers get it recognised as mail, registers a scripted reader that hands out
 * prepared mails for that path, and walks the path; the walker's rows then show numbering, names,
 * IMEIs and error texts. The registered reader is shared by the whole process, so it is cleared
 * after each test, and one test depends on finding none. Recognition and Maildir listing are
 * tested directly, with no reader.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "intake/InputWalker.h"
#include "intake/MailFile.h"
#include "intake/MailReader.h"
#include "intake/MessageFolder.h"

namespace {

namespace fs = std::filesystem;

// One MIME header is enough to have the file taken for a message. The body does not matter where a
// scripted reader is registered, since that reader never opens the file.
constexpr const char* kMimeHeaders = "MIME-Version: 1.0\nSubject: x\n\nbody\n";
// The length is given because these are raw bytes, not text. They are the same nine that the hex
// 111478C839019A0238 spells in the text cases, and the checks on payload[8] look for the last one,
// 0x38.
const std::string kPayload("\x11\x14\x78\xC8\x39\x01\x9A\x02\x38", 9);

// Gives the mails set for a path, whatever the file holds: the rows the
// intake makes of them are under test here, not a mail library.
class ScriptedReader : public MailReader {
public:
    explicit ScriptedReader(std::map<std::string, std::vector<Mail>> mails) : m_mails(std::move(mails)) {}

    // The source gets its own copy of the mails, so opening a path again starts at the first mail.
    // A path without a script makes at() throw, which fails the test rather than passing for an
    // empty mail file.
    std::unique_ptr<MailSource> Open(const std::string& path, MailForm, StopCheck) const override {
        return std::make_unique<Source>(m_mails.at(path));
    }

private:
    struct Source : MailSource {
        explicit Source(std::vector<Mail> mails) : mails(std::move(mails)) {}
        bool Next(Mail& mail) override {
            if (next == mails.size()) return false;
            mail = mails[next++];
            return true;
        }
        const std::string& Error() const override { return error; }
        std::vector<Mail> mails;
        std::size_t next = 0;
        std::string error;
    };
    std::map<std::string, std::vector<Mail>> m_mails;
};

struct Rows : InputWalkerSink {
    void Take(WalkedInput walked) override { rows.push_back(std::move(walked)); }
    std::vector<WalkedInput> rows;
};

class MailInputsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = fs::temp_directory_path() /
                   ("zeb-mail-inputs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_folder);
    }
    void TearDown() override {
        // Without this the next test would inherit the scripts of this one, and the test of a
        // build without a reader would find one.
        MailReader::Register(nullptr);
        fs::remove_all(m_folder);
    }

    std::string Write(const std::string& name, const std::string& bytes) const {
        const fs::path path = m_folder / name;
        fs::create_directories(path.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a caller can read the path.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    static std::vector<WalkedInput> Walk(const std::vector<std::string>& inputs) {
        std::istringstream noInput;
        InputWalker walker(noInput);
        Rows rows;
        // One walker serves all inputs in turn, so a test can ask for row 2 and then row 1 of the
        // same file and see that the first request does not disturb the second.
        for (const std::string& input : inputs) walker.Walk(input, rows);
        return rows.rows;
    }

    fs::path m_folder;
};

MailPart Attachment(std::string name, std::string content, std::string fault = {}) {
    return {MailPart::Kind::Attachment, std::move(name), std::move(content), std::move(fault)};
}

MailPart Text(std::string content) { return {MailPart::Kind::Text, {}, std::move(content), {}}; }

Mail GatewayMail(std::vector<MailPart> parts) {
    Mail mail;
    mail.subject = "SBD Msg From Unit: 300234010753370";
    mail.date = "Wed, 16 Dec 2026 09:41:09 +0000";
    mail.parts = std::move(parts);
    return mail;
}

TEST_F(MailInputsTest, AMailIsToldByHeadersThatDeclareMime) {
    const struct {
        const char* name;
        std::string bytes;
        std::optional<MailForm> form;
    } cases[] = {
        {"message", kMimeHeaders, MailForm::Message},
        {"CRLF", "Content-Type: text/plain\r\nSubject: x\r\n\r\nIMEI: 1\r\n", MailForm::Message},
        {"folded", "Subject: a\n b\nContent-Transfer-Encoding: base64\n\n", MailForm::Message},
        {"lower case", "content-type: text/plain\n\n", MailForm::Message},
        {"mailbox", "From sbd@example.org Wed Dec 16 09:41:09 2026\nMIME-Version: 1.0\n\n", MailForm::Mailbox},
        // Today's texts of notifications: no MIME, so read as they always were.
        {"mailbox export", "From sbd@example.org Wed Dec 16 09:41:09 2026\nFrom: a\nSubject: b\n\nPayload: 1\n", std::nullopt},
        {"notification", "IMEI: 300234010753370\nPayload: 111478C839019A0238\n", std::nullopt},
        {"label with a blank", "Unix Time: 90\nContent-Type: text/plain\n\n", std::nullopt},
        {"continuation first", " MIME-Version: 1.0\n\n", std::nullopt},
        {"MIME in the body", "Subject: x\n\nMIME-Version: 1.0\n", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The file name is the same for all cases, so only the bytes can decide the form.
        EXPECT_EQ(MailFile::Recognize(Write("case.eml", c.bytes)), c.form);
    }
    EXPECT_EQ(MailFile::Recognize(m_folder.string()), std::nullopt);
    EXPECT_EQ(MailFile::Recognize((m_folder / "missing.eml").string()), std::nullopt);
}

// Rows are numbered over the whole file, a failure taking its number too, as
// the notifications of a text are.
TEST_F(MailInputsTest, EachAttachmentAndNotificationIsARowAndAMailWithNeitherIsOne) {
    // Recognition needs the "From " line and a MIME header; the mails themselves come from the
    // script below.
    const std::string path = Write("box.mbox", std::string("From x\n") + kMimeHeaders);
    Mail nothing;
    nothing.subject = "Re: \x1b[2Jhello";
    nothing.date = "Thu, 17 Dec 2026 10:00:00 +0000";
    nothing.parts = {Text("no label here")};
    // Its attachment is whole, so the fault alone must turn this mail into one failure row instead
    // of a payload.
    Mail cut = GatewayMail({Attachment("300234010753370_000130.sbd", kPayload)});
    cut.fault = "is cut short: a part ends before its closing boundary";
    MailReader::Register(std::make_unique<ScriptedReader>(std::map<std::string, std::vector<Mail>>{
        {path,
         {GatewayMail({Text("MOMSN: 123\nUnit Location: Lat = 57.1 Long = -2.1\nCEPradius = 3\n"),
                       Attachment("300234010753370_000123.sbd", kPayload),
                       Attachment("300234010753370_000124.sbd", kPayload.substr(1))}),
          GatewayMail({Text("IMEI: 300234010753999\nMOMSN: 125\nPayload: 111478C839019A0238\n"
                            "IMEI: 3\nPayload: 12\n")}),
          nothing, cut}}}));
    const std::vector<WalkedInput> rows = Walk({path});
    // The first mail gives rows 1 and 2, one for each attachment, as its text has no payload line.
    // The second gives 3 and 4 from its two notifications, the mail with nothing usable gives 5,
    // and the cut one gives 6.
    ASSERT_EQ(rows.size(), 6u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].input, path + "#" + std::to_string(i + 1));
        ASSERT_TRUE(rows[i].gateway);
    }
    EXPECT_EQ(rows[0].source, "300234010753370_000123.sbd");
    EXPECT_EQ(rows[0].imei, "300234010753370");
    EXPECT_EQ(rows[0].momsn, "123");
    ASSERT_TRUE(rows[0].resolution.resolved);
    EXPECT_EQ(rows[0].resolution.resolved->payload[8], 0x38);
    EXPECT_EQ(rows[0].gateway->subject, "SBD Msg From Unit: 300234010753370");
    EXPECT_EQ(rows[0].gateway->cepRadiusKm, 3.0);
    // The second attachment's name disagrees with the mail's MOMSN, and it is short.
    EXPECT_EQ(rows[1].gateway->notes.size(), 1u);
    EXPECT_EQ(rows[1].resolution.errorMessage,
              "\"" + path + "#2\": the attachment \"300234010753370_000124.sbd\" holds 8 bytes, where a payload is 9");
    EXPECT_EQ(rows[2].source, "box.mbox#3");  // named as a text's notifications are
    // The notification's own IMEI line wins over the 300234010753370 in the mail's subject.
    EXPECT_EQ(rows[2].imei, "300234010753999");
    EXPECT_EQ(rows[2].momsn, "125");
    ASSERT_TRUE(rows[2].resolution.resolved);
    EXPECT_NE(rows[3].resolution.errorMessage.find("the \"Payload:\" value \"12\""), std::string::npos);
    EXPECT_EQ(rows[4].resolution.errorMessage,
              "\"" + path + "#5\": the mail \"Re: \\x1B[2Jhello\" of Thu, 17 Dec 2026 10:00:00 +0000 holds no "
              "\".sbd\" attachment and no text with a \"Payload:\" line");
    EXPECT_NE(rows[5].resolution.errorMessage.find("09:41:09 +0000 is cut short"), std::string::npos);
    EXPECT_FALSE(rows[5].resolution.resolved);
}

// A text part's notifications end as a text's do: a quoted reply's subject
// that names the label, and a payload line repeated, make no row.
TEST_F(MailInputsTest, ATextPartEndsItsNotificationsAsATextDoes) {
    const std::string path = Write("reply.eml", kMimeHeaders);
    MailReader::Register(std::make_unique<ScriptedReader>(std::map<std::string, std::vector<Mail>>{
        {path,
         {GatewayMail({Text("> Subject: Re: Payload: question\r\nIMEI: 300234010753371\r\n"
                            "Payload: 111478C839019A0238\r\nPayload: 111478C839019A0238\r\n\r\n"
                            "Unix Time: 90\r\nPayload: 143412702D340E043C\r\nIMEI: 1\r\n")})}}}));
    const std::vector<WalkedInput> rows = Walk({path});
    // The quoted subject gives nothing, the first IMEI and payload give row 1, and the repeated
    // payload adds none. The time and the payload after the blank line give row 2, and the last
    // IMEI has no payload to go with it.
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_TRUE(rows[0].resolution.resolved) << rows[0].resolution.errorMessage;
    EXPECT_EQ(rows[0].resolution.resolved->payload[8], 0x38);
    EXPECT_EQ(rows[0].imei, "300234010753371");
    ASSERT_TRUE(rows[1].resolution.resolved) << rows[1].resolution.errorMessage;
    EXPECT_EQ(rows[1].resolution.resolved->timeText, "Thu Jan 01 00:01:30 1970 - (90)");
    EXPECT_EQ(rows[1].input, path + "#2");
}

TEST_F(MailInputsTest, ARowIsNamedByItsNumberAndReadOnFromTheLast) {
    const std::string path = Write("one.eml", kMimeHeaders);
    MailReader::Register(std::make_unique<ScriptedReader>(std::map<std::string, std::vector<Mail>>{
        {path, {GatewayMail({Attachment("a_1.sbd", kPayload), Attachment("b\n../../x.sbd", kPayload)})}}}));
    // Row 2 is asked for before row 1, so the walker cannot rely on only reading forwards, and 3
    // is one past the end.
    const std::vector<WalkedInput> rows = Walk({path + "#2", path + "#1", path + "#3"});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].input, path + "#2");
    // The newline comes out as a backslash and an n, so a name cannot break the line it is shown
    // in; the dots and slashes stay.
    EXPECT_EQ(rows[0].source, "b\\n../../x.sbd");
    EXPECT_TRUE(rows[0].resolution.resolved);
    EXPECT_EQ(rows[1].source, "a_1.sbd");
    EXPECT_EQ(rows[1].imei, "300234010753370");
    EXPECT_EQ(rows[1].momsn, "");
    EXPECT_EQ(rows[2].resolution.errorMessage,
              "\"" + path + "#3\": \"" + path + "\" gives 2 inputs, so there is no input 3");
}

// The Windows build has no mail library.
TEST_F(MailInputsTest, WithoutAMailReaderAMailIsRefusedSayingWhereMailIsRead) {
    const std::string path = Write("one.eml", kMimeHeaders);
    const std::string text = Write("notification.txt", "IMEI: 300234010753370\nPayload: 111478C839019A0238\n");
    const std::vector<WalkedInput> rows = Walk({path, path + "#4", text});
    ASSERT_EQ(rows.size(), 3u);
    for (std::size_t i = 0; i < 2; ++i) {
        // The refusal concerns the whole file, so it names the path without "#4", while the row's
        // input below keeps the number as asked.
        EXPECT_EQ(rows[i].resolution.errorMessage,
                  "\"" + path + "\" is a MIME mail, which this build does not read: mail reading is in the Linux build");
        EXPECT_EQ(rows[i].source, "one.eml");
    }
    EXPECT_EQ(rows[1].input, path + "#4");
    EXPECT_TRUE(rows[2].resolution.resolved);
}

TEST_F(MailInputsTest, AMaildirIsItsMailsInNewAndCurInNameOrder) {
    // The file in tmp, the hidden one and the folder inside cur must stay out of the listing; a
    // mail in tmp is still being delivered, so it may be incomplete.
    Write("box/tmp/1700000000.M3P1.host", "being delivered");
    Write("box/new/1700000010.M9P1.host", kMimeHeaders);
    Write("box/cur/1700000002.M1P1.host:2,S", kMimeHeaders);
    Write("box/cur/.hidden", kMimeHeaders);
    fs::create_directories(m_folder / "box" / "cur" / "sub");
    const std::string box = (m_folder / "box").string();
    ASSERT_TRUE(MessageFolder::IsMaildir(box));
    const MessageFolder::Listing listing = MessageFolder::List(box);
    EXPECT_EQ(listing.error, "");
    EXPECT_EQ(listing.paths, (std::vector<std::string>{box + "/cur/1700000002.M1P1.host:2,S",
                                                       box + "/new/1700000010.M9P1.host"}));
    fs::create_directories(m_folder / "empty" / "new");
    fs::create_directories(m_folder / "empty" / "cur");
    EXPECT_EQ(MessageFolder::List((m_folder / "empty").string()).error,
              "Maildir \"" + (m_folder / "empty").string() + "\" holds no mail in \"new\" or \"cur\"");
    // Having new without cur is not enough for a folder to count as a Maildir.
    fs::create_directories(m_folder / "plain" / "new");
    EXPECT_FALSE(MessageFolder::IsMaildir((m_folder / "plain").string()));
}

}  // namespace
