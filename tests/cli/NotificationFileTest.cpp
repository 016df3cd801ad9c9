#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "intake/InputResolver.h"
#include "intake/NotificationFile.h"
#include "tests/cli/CliProcess.h"
#include "tests/cli/TempDirectory.h"

namespace {

using testing::HasSubstr;

// Three mails as a mailbox export keeps them: the first with a signature
// after its payload, the second without a "Payload:" line, the third with an
// empty "ESN:" and a "0x" payload.
const std::string kFirstMail =
    "From sbd@example.org Wed Dec 16 09:41:09 2026\r\n"
    "Subject: SBD Msg From Unit: 300234010753370\r\n\r\n"
    "IMEI: 300234010753370\r\nMOMSN: 123\r\nUnix Time: 90\r\n"
    "Payload: 111478C839019A0238\r\n";
// Stands between the first payload and the next "From " line, where it must not count as a
// notification.
const std::string kSignature = "\r\nRegards, the service\r\n";
const std::string kSecondMail =
    "From sbd@example.org Wed Dec 16 09:51:09 2026\r\n"
    "IMEI: 300234010753371\r\nMOMSN: 124\r\nUnix Time: 100\r\n\r\n";
// The IMEI has to fill in for the empty "ESN:". There is no "Unix Time:" here, so a time kept from
// an earlier mail would show.
const std::string kThirdMail =
    "From sbd@example.org Wed Dec 16 10:01:09 2026\r\n"
    "ESN:\r\nIMEI: 300234010753372\r\nMOMSN: x5\r\nPayload: 0x143412702D340E043C\r\n";

// Reads on from where `file` stands until Next returns false. The same object is passed to each
// call, so the list keeps copies.
std::vector<FileNotification> ReadAll(NotificationFile& file) {
    std::vector<FileNotification> notifications;
    FileNotification notification;
    while (file.Next(notification)) notifications.push_back(notification);
    return notifications;
}

// What the command line makes of one mail pasted on standard input.
InputResolution AsPasted(const std::string& text) {
    // The resolver reads from `in`, which therefore has to live until Resolve returns.
    std::istringstream in(text);
    return InputResolver(in).Resolve("-");
}

// Compares payload, time and ESN, but not the input's name. The ASSERT lines guard the
// dereferences below them; a failed one ends this helper only, not the test that called it.
void ExpectSameInput(const InputResolution& actual, const InputResolution& expected) {
    ASSERT_TRUE(actual.resolved) << actual.errorMessage;
    ASSERT_TRUE(expected.resolved) << expected.errorMessage;
    EXPECT_EQ(actual.resolved->payload, expected.resolved->payload);
    EXPECT_EQ(actual.resolved->timeText, expected.resolved->timeText);
    EXPECT_EQ(actual.resolved->esnText, expected.resolved->esnText);
}

TEST(NotificationFile, MailboxExportGivesEachMailAsThoughPastedAlone) {
    const TempDirectory directory;
    const std::string path =
        directory.WriteFile("day.txt", kFirstMail + kSignature + kSecondMail + kThirdMail);
    NotificationFile file(path);
    // An empty text means that the file was opened.
    ASSERT_EQ(file.OpenError(), "");
    const auto notifications = ReadAll(file);
    ASSERT_EQ(notifications.size(), 3u);
    // Asked after the last Next, since an error in reading may come up at any point before it.
    EXPECT_EQ(file.ReadError(), "");

    ExpectSameInput(notifications[0].resolution, AsPasted(kFirstMail));
    // 90 seconds after the start of 1970 is 00:01:30.
    EXPECT_EQ(notifications[0].resolution.resolved->timeText, "Thu Jan 01 00:01:30 1970 - (90)");
    // Names are the path, "#" and a number counted from 1, so index 0 is "#1".
    EXPECT_EQ(notifications[0].inputName, path + "#1");
    EXPECT_EQ(notifications[0].imei, "300234010753370");
    EXPECT_EQ(notifications[0].momsn, "123");

    // The mail without a payload is a notification of its own, and its time
    // does not pass to the next mail.
    EXPECT_FALSE(notifications[1].resolution.resolved);
    // The refused mail keeps its place in the count, and its message names it as "#2".
    EXPECT_EQ(notifications[1].resolution.errorMessage,
              "\"" + path + "#2\" has no \"Payload:\" value; expected a \"Payload:\" value of 18 "
              "hexadecimal digits, or \"0x\" and 18 hexadecimal digits");

    ExpectSameInput(notifications[2].resolution, AsPasted(kThirdMail));
    // Taken from the "IMEI:" line, as the "ESN:" before it is empty.
    EXPECT_EQ(notifications[2].resolution.resolved->esnText, "300234010753372");
    EXPECT_EQ(notifications[2].resolution.resolved->timeText, "");
    EXPECT_EQ(notifications[2].momsn, "") << "not digits only";
}

TEST(NotificationFile, NotificationsWithoutMailHeadersEndAtTheirPayload) {
    const TempDirectory directory;
    // With no "From " line to part them, a "Payload:" line closes its notification: "Unix Time: 2"
    // and "ESN: 7" belong to the second one. The last line has no line end and still counts.
    const std::string path = directory.WriteFile(
        "list.txt", "Unix Time: 1\nPayload: 111478C839019A0238\nUnix Time: 2\nESN: 7\n"
                    "Payload: 143412702D340E043C");
    NotificationFile file(path);
    const auto notifications = ReadAll(file);
    ASSERT_EQ(notifications.size(), 2u);
    EXPECT_EQ(notifications[1].resolution.resolved->timeText, "Thu Jan 01 00:00:02 1970 - (2)");
    EXPECT_EQ(notifications[1].resolution.resolved->esnText, "7");
}

// A payload line that is only another field's value, and a payload line
// that repeats the one before, make no notification of their own.
TEST(NotificationFile, OnlyAPayloadLineOfItsOwnEndsANotification) {
    const std::string a = "111478C839019A0238";
    const std::string b = "143412702D340E043C";
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> payloads;  // empty for a notification that gave none
    } cases[] = {
        {"a subject that names the label",
         "From x\nSubject: Re: Payload: question\n\nIMEI: 3002\nUnix Time: 90\nPayload: " + a + "\n", {a}},
        {"a reply without a notification", "From x\nSubject: Re: Payload: question\n\nWhat is it?\n", {}},
        {"a quoted payload line", "> Payload: " + a + "\n", {a}},
        {"the payload line twice", "Unix Time: 90\nPayload: " + a + "\nPayload: " + a + "\n", {a}},
        {"twice with a signature between",
         "Unix Time: 90\nPayload: " + a + "\n\n-- \nThe service\nPayload: " + a + "\nUnix Time: 91\nPayload: " + b,
         {a, b}},
        {"the same payload in the next mail",
         "From x\nUnix Time: 90\nPayload: " + a + "\nFrom y\nPayload: " + a + "\n", {a, a}},
        {"a list of payload lines", "Payload: " + a + "\nPayload: " + b + "\nPayload: " + a + "\n", {a, b, a}},
        {"a kept line that names the label",
         "IMEI: 3002 Re: Payload: question\nPayload: " + a + "\n", {a}},
        {"a kept line that names the label, and no payload line", "IMEI: 3002 Re: Payload: question\n", {""}},
    };
    const TempDirectory directory;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = directory.WriteFile("case.txt", c.text);
        NotificationFile file(path);
        const std::vector<FileNotification> notifications = ReadAll(file);
        ASSERT_EQ(notifications.size(), c.payloads.size());
        for (std::size_t index = 0; index < notifications.size(); ++index) {
            const InputResolution& resolution = notifications[index].resolution;
            if (c.payloads[index].empty()) {
                EXPECT_THAT(resolution.errorMessage, HasSubstr("has no \"Payload:\" value"));
                continue;
            }
            ASSERT_TRUE(resolution.resolved) << resolution.errorMessage;
            EXPECT_EQ(resolution.resolved->payload, InputResolver::PayloadFromArgument(c.payloads[index]));
        }
    }
}

// A reading stopped after any notification goes on from its resume point
// with the same notifications, numbered on; the last one of a text is
// followed by nothing yet, so a follower knows it may be unfinished. What
// follows a payload line and still belongs to its notification (a signature,
// the line repeated) is behind the resume point.
TEST(NotificationFile, ReadingGoesOnWhereItStopped) {
    const std::string reply =
        "From sbd@example.org Wed Dec 16 09:51:09 2026\r\nSubject: Re: Payload: question\r\n\r\n"
        "IMEI: 300234010753371\r\nUnix Time: 100\r\nPayload: 143412702D340E043C\r\n";
    for (const std::string& text :
         {kFirstMail + kSignature + kSecondMail + kThirdMail,
          kFirstMail + "Payload: 111478C839019A0238\r\n" + kSignature + reply + kThirdMail}) {
        const TempDirectory directory;
        const std::string path = directory.WriteFile("day.mbox", text);
        NotificationFile whole(path);
        const std::vector<FileNotification> expected = ReadAll(whole);
        ASSERT_EQ(expected.size(), 3u);
        for (std::size_t stop = 0; stop < expected.size(); ++stop) {
            SCOPED_TRACE("stopped after " + std::to_string(stop));
            NotificationResume resume;
            NotificationFile first(path);
            FileNotification notification;
            for (std::size_t index = 0; index < stop; ++index) {
                ASSERT_TRUE(first.Next(notification));
                EXPECT_TRUE(first.LastFollowed());
                resume = first.Resume();
            }
            NotificationFile rest(path, resume);
            const std::vector<FileNotification> after = ReadAll(rest);
            ASSERT_EQ(after.size(), expected.size() - stop);
            for (std::size_t index = 0; index < after.size(); ++index) {
                EXPECT_EQ(after[index].inputName, expected[stop + index].inputName);
                EXPECT_EQ(after[index].labels, expected[stop + index].labels);
            }
            EXPECT_FALSE(rest.LastFollowed());
            EXPECT_EQ(rest.Resume().offset, text.size());
        }
    }
}

// A text still being written: a line not yet ended after a payload line is
// read again once it is whole, so no label of the next notification is lost.
TEST(NotificationFile, ALineNotYetEndedIsReadAgainWhenWhole) {
    const TempDirectory directory;
    const std::string begun = "Unix Time: 1\nPayload: 111478C839019A0238\nUnix Ti";
    const std::string path = directory.WriteFile("growing.txt", begun);
    NotificationFile first(path);
    FileNotification notification;
    ASSERT_TRUE(first.Next(notification));
    EXPECT_TRUE(first.LastFollowed());
    const NotificationResume resume = first.Resume();
    EXPECT_EQ(resume.offset, begun.size() - std::string("Unix Ti").size());
    directory.WriteFile("growing.txt", begun + "me: 2\nPayload: 143412702D340E043C\n");
    NotificationFile rest(path, resume);
    ASSERT_TRUE(rest.Next(notification));
    ASSERT_TRUE(notification.resolution.resolved) << notification.resolution.errorMessage;
    EXPECT_EQ(notification.resolution.resolved->timeText, "Thu Jan 01 00:00:02 1970 - (2)");
    EXPECT_EQ(notification.inputName, path + "#2");
}

TEST(NotificationFile, WhatCannotBeReadIsRefusedWithItsReason) {
    const TempDirectory directory;
    const std::string plain = directory.WriteFile("plain.txt", "no labels here\r\n");
    NotificationFile noNotification(plain);
    // A file without labels opens without an error and gives an empty list. The refusal is a text
    // of its own, which the caller asks for by path.
    EXPECT_EQ(noNotification.OpenError(), "");
    EXPECT_TRUE(ReadAll(noNotification).empty());
    EXPECT_THAT(NotificationFile::NoNotificationMessage(plain), HasSubstr("holds no notification"));

    const std::string folder = Utf8Name(directory.Path());
    EXPECT_EQ(NotificationFile(folder).OpenError(),
              "Error Opening \"" + folder + "\": Is a directory");
    const std::string missing = folder + "/missing.txt";
    EXPECT_EQ(NotificationFile(missing).OpenError(),
              "Error Opening \"" + missing + "\": No such file or directory");
#ifndef _WIN32
    // A pipe with no writer would block an open for reading for ever.
    const std::string pipe = folder + "/pipe.txt";
    // The call has to return at all for this check to pass, and with a reason of its own rather
    // than that of a missing file.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(NotificationFile(pipe).OpenError(),
              "Error Opening \"" + pipe + "\": Not a regular file");
#endif
}

// `path` and `number` count only where `valid` is true; the refused cases leave them empty and 0.
struct NameCase {
    const char* name;
    const char* input;
    bool valid;
    const char* path;
    std::size_t number;
};

class NotificationInputName : public testing::TestWithParam<NameCase> {};

TEST_P(NotificationInputName, ReadsPathAndNumber) {
    const NameCase& c = GetParam();
    const auto address = NotificationFile::ParseInputName(c.input);
    // ASSERT, because the lines below dereference the address.
    ASSERT_EQ(address.has_value(), c.valid);
    if (!c.valid) return;
    EXPECT_EQ(address->path, c.path);
    EXPECT_EQ(address->number, c.number);
}

// The last "#" parts path and number: "a#b.txt#12" gives "a#b.txt" and 12. The path must not be
// empty, and the number is digits only, starts at 1, has no leading zero and must fit its type,
// which the last case exceeds.
INSTANTIATE_TEST_SUITE_P(
    Table, NotificationInputName,
    testing::Values(NameCase{"Plain", "day.txt#3", true, "day.txt", 3},
                    NameCase{"LastHashCounts", "a#b.txt#12", true, "a#b.txt", 12},
                    NameCase{"Zero", "day.txt#0", false, "", 0},
                    NameCase{"LeadingZero", "day.txt#01", false, "", 0},
                    NameCase{"NoNumber", "day.txt#", false, "", 0},
                    NameCase{"NoPath", "#3", false, "", 0},
                    NameCase{"NotDigits", "day.txt#3a", false, "", 0},
                    NameCase{"TooLarge", "day.txt#99999999999999999999999", false, "", 0}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

TEST(NotificationFileArguments, WholeFileEqualsItsNotificationsOneByOne) {
    const TempDirectory directory;
    // Both mails hold a payload, so no refusal changes the exit status. The third mail becomes
    // "#2" in this file.
    const std::string path = directory.WriteFile("day.txt", kFirstMail + kThirdMail);
    const CliRun whole = RunCliInProcess({"--format", "csv", path});
    const CliRun oneByOne = RunCliInProcess({"--format", "csv", path + "#1", path + "#2"});
    EXPECT_EQ(whole.exitStatus, 0) << whole.err;
    EXPECT_EQ(whole.out, oneByOne.out);
    // The row starts with the input's name and then the payload, here without the "0x" it has in
    // the mail.
    EXPECT_THAT(whole.out, HasSubstr(path + "#2,143412702D340E043C"));
    // Out of order: the file is read again from its start.
    const CliRun backwards = RunCliInProcess({"--json", path + "#2", path + "#1"});
    // This payload belongs to "#1", which was asked for last.
    EXPECT_THAT(backwards.out, HasSubstr("111478C839019A0238"));
    EXPECT_EQ(backwards.exitStatus, 0) << backwards.err;
}

TEST(NotificationFileArguments, RefusalsNameTheInput) {
    const TempDirectory directory;
    const std::string path = directory.WriteFile("day.txt", kFirstMail);
    const std::string plain = directory.WriteFile("plain.txt", "nothing\n");
    // Three inputs refused for different reasons in one run: a number past the end, a file without
    // notifications, and text that is neither a file nor a payload. All three messages must
    // appear, so a refusal does not stop the inputs after it.
    const CliRun run = RunCliInProcess({"--json", path + "#2", plain, "113C7B"});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_THAT(run.err, HasSubstr("\"" + path + "\" holds 1 notifications, so there is no notification 2"));
    EXPECT_THAT(run.err, HasSubstr("\"" + plain + "\" holds no notification"));
    // A name that is no file keeps the message about payloads.
    EXPECT_THAT(run.err, HasSubstr("\"113C7B\" has 6 characters; expected 18 hexadecimal digits"));
}

// A payload list is a file for --lines: given as an argument, it is not
// read as one, and its message says where it belongs. A file with one line
// that is no payload gets the general message.
TEST(NotificationFileArguments, PayloadListAsAnArgumentPointsToLines) {
    const TempDirectory directory;
    const std::string list = directory.WriteFile(
        "payloads.txt", "\xEF\xBB\xBF" "113C7BDE2D41C87A2A\r\n\r\n  0x2E2C7DAB20B893058C \r\n");
    const std::string mixed =
        directory.WriteFile("mixed.txt", "113C7BDE2D41C87A2A\n2E2C7DAB20B893058C and more\n");
    const CliRun run = RunCliInProcess({"--json", list, mixed});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.out.find("\"payload\""), std::string::npos);
    EXPECT_THAT(run.err, HasSubstr("\"" + list + "\" holds payloads, one a line, and no "
                                   "notification: a list of payloads is read from standard "
                                   "input with --lines"));
    EXPECT_THAT(run.err, HasSubstr("\"" + mixed + "\" holds no notification: no line has"));
}

}  // namespace
