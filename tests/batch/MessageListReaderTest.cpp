/*
 * Tests the reader that turns paths, folders, mailbox texts and payload arguments into message
 * rows in the background. Some tests drive a MessageListReader directly, polling GetProgress until
 * it is finished and then collecting with TakeRows; the others use ReadRows and look at the
 * finished list. Together they fix the order and naming of rows, the error text of input that
 * gives no message, and what cancelling or destroying a reader does while it is still at work.
 * Files are written to a temporary directory made afresh in each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "batch/MessageListReader.h"
#include "geo/TextTrim.h"
#include "intake/AttachmentFile.h"
#include "tests/batch/ReadRows.h"
#include "tests/cli/TempDirectory.h"

namespace {

using testing::HasSubstr;

// Payloads are written as 18 hex digits, which are 9 bytes in an attachment file.
const std::string kPosition = "111478C839019A0238";
const std::string kBeacon = "143412702D340E043C";
const std::string kBgan = "2E2C7E985A36A50307";

// The message box text of the main window for a dropped file, on one line.
std::string WindowMessage(const std::string& path) {
    // Trimming drops the white space at the ends of the message, so that it can be compared with
    // the error of a row, which has none there.
    return std::string(TrimWhiteSpace(ReadAttachmentFile(path).errorMessage));
}

TEST(MessageListReader, FilesGiveOneRowEachInTheOrderGiven) {
    const TempDirectory directory;
    // Number 124 stands before 123 on purpose: paths named one by one keep their order and are not
    // sorted as a folder's files are.
    const std::vector<std::string> paths = {
        directory.WriteFile("300234010753370_000124.sbd", PayloadBytes(kBeacon)),
        directory.WriteFile("300234010753370_000123.sbd", PayloadBytes(kPosition)),
        directory.WriteFile("300234010753370_x.sbd", PayloadBytes(kBgan))};
    // Reading begins with construction; there is no separate start call, just the wait for
    // finished below.
    MessageListReader reader(paths);
    std::vector<MessageRow> rows;
    while (!reader.GetProgress().finished) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Taken after the reader has finished, so that one call hands over the three rows together.
    // The next call must find nothing left.
    rows = reader.TakeRows();
    EXPECT_TRUE(reader.TakeRows().empty()) << "rows are taken once";
    const MessageListReader::Progress progress = reader.GetProgress();
    EXPECT_EQ(progress.done, 3u);
    EXPECT_EQ(progress.total, 3u);
    EXPECT_FALSE(progress.cancelled);

    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].source, "300234010753370_000124.sbd");
    EXPECT_EQ(rows[0].input, paths[0]);
    EXPECT_EQ(rows[0].imei, "300234010753370");
    EXPECT_EQ(rows[0].momsn, "000124");
    EXPECT_EQ(rows[1].message->zeb3Outcome.kind, Zeb3Kind::Position);
    // With no bias applied, the adjusted latitude has to equal the raw one.
    EXPECT_EQ(rows[1].message->zeb3.m_adjustedLatitude, rows[1].message->zeb3.m_rawLatitude)
        << "decoded with no bias";
    EXPECT_EQ(rows[2].momsn, "") << "a name not of the service's form gives neither number";
    EXPECT_EQ(rows[2].imei, "");
    EXPECT_EQ(rows[2].message->page, ResultPage::BganStatus);
    for (const MessageRow& row : rows) EXPECT_EQ(row.error, "");
}

// The program's arguments may mix payloads with files, as the command line's do.
TEST(MessageListReader, APayloadAmongThePathsIsARowOfItsOwn) {
    const TempDirectory directory;
    const std::string file = directory.WriteFile("300234010753370_000123.sbd", PayloadBytes(kPosition));
    // The last argument has 19 digits, so it is tried as a file path and ends as an error row,
    // without disturbing the two rows before it.
    const std::vector<MessageRow> rows = ReadRows({"0x" + kBeacon, file, "0x" + kBeacon + "0"});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].source, "0x" + kBeacon);
    EXPECT_EQ(rows[0].input, "0x" + kBeacon);
    ASSERT_TRUE(rows[0].message);
    EXPECT_EQ(rows[0].message->zeb3Outcome.kind, Zeb3Kind::Beacon);
    EXPECT_EQ(rows[1].message->zeb3Outcome.kind, Zeb3Kind::Position);
    EXPECT_FALSE(rows[2].message) << "19 digits are no payload, and no file of that name exists";
    EXPECT_NE(rows[2].error, "");
}

// Nothing in a folder stops the reading or hangs it: every file the list
// takes is a row, with the main window's message where it gives no payload.
TEST(MessageListReader, FolderGivesItsAttachmentsAndNotificationsInNameOrder) {
    const TempDirectory directory;
    // Ten bytes where a payload has nine, so this file gives a row with a size error.
    directory.WriteFile("b_wrong_size.sbd", "0123456789");
    directory.WriteFile("a_good.sbd", PayloadBytes(kPosition));
    // The upper-case extension must be recognised too, and the two mails in the file become rows
    // #1 and #2.
    directory.WriteFile("d_mail.TXT", Mail(1, 90, kBeacon) + Mail(2, 95, kBgan));
    // The content is a valid payload; the extension alone keeps this file out of the list.
    directory.WriteFile("photo.jpg", PayloadBytes(kPosition));
    // Plain text order would put g_10 before g_9. The expected list has 9 before 10, so digits in
    // names are compared as numbers.
    directory.WriteFile("g_10.sbd", PayloadBytes(kPosition));
    directory.WriteFile("g_9.sbd", PayloadBytes(kPosition));
    // Folders inside the folder are not entered, so inner.sbd must not appear. A folder whose own
    // name ends in .sbd, as below, is still listed, with an error.
    std::filesystem::create_directory(directory.Path() / "sub");
    directory.WriteFile("sub/inner.sbd", PayloadBytes(kPosition));
    std::filesystem::create_directory(directory.Path() / "c_folder.sbd");
    const std::string folder = Utf8Name(directory.Path());
#ifndef _WIN32
    // Opening a pipe that has no writer can block for good, so the reader has to see that it is
    // not a regular file before it reads from it.
    ASSERT_EQ(::mkfifo((folder + "/e_pipe.sbd").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((folder + "/f_pipe.txt").c_str(), 0600), 0);
#endif
    const std::vector<MessageRow> rows = ReadRows({folder});

    std::vector<std::string> sources;
    for (const MessageRow& row : rows) sources.push_back(row.source);
    std::vector<std::string> expected = {"a_good.sbd", "b_wrong_size.sbd", "c_folder.sbd",
                                         "d_mail.TXT#1", "d_mail.TXT#2"};
#ifndef _WIN32
    // The pipes sort between d_mail and the g files, hence the insertion in two steps. They come
    // last before the g files, so the indexes 0 to 4 used below hold on Windows as well.
    expected.insert(expected.end(), {"e_pipe.sbd", "f_pipe.txt"});
#endif
    expected.insert(expected.end(), {"g_9.sbd", "g_10.sbd"});
    ASSERT_EQ(sources, expected);

    EXPECT_TRUE(rows[0].message);
    EXPECT_EQ(rows[0].input, folder + "/a_good.sbd");
    // Rows 1 and 2 are the file of the wrong size and the folder named like an attachment.
    for (const int errorRow : {1, 2}) {
        SCOPED_TRACE(rows[errorRow].source);
        EXPECT_FALSE(rows[errorRow].message);
        EXPECT_EQ(rows[errorRow].error, WindowMessage(rows[errorRow].input));
    }
    EXPECT_THAT(rows[1].error, HasSubstr("has incorrect size."));
    EXPECT_THAT(rows[2].error, HasSubstr("Is a directory"));
    EXPECT_EQ(rows[3].input, folder + "/d_mail.TXT#1");
    // The second mail was written with time 95, which is 1 minute and 35 seconds after the start
    // of 1970.
    EXPECT_EQ(rows[4].resolved->timeText, "Thu Jan 01 00:01:35 1970 - (95)");
    EXPECT_EQ(rows[4].momsn, "2");
#ifndef _WIN32
    EXPECT_EQ(rows[5].error, WindowMessage(rows[5].input));
    EXPECT_THAT(rows[5].error, HasSubstr("Not a regular file"));
    EXPECT_THAT(rows[6].error, HasSubstr("Not a regular file"));
#endif
}

TEST(MessageListReader, UnreadableFileIsARowWithTheSystemsReason) {
#ifdef _WIN32
    GTEST_SKIP() << "no file modes";
#else
    const TempDirectory directory;
    const std::string path = directory.WriteFile("locked.sbd", PayloadBytes(kPosition));
    ::chmod(path.c_str(), 0);
    // A user such as root can read the file in spite of mode 0, and then there is no error to
    // test.
    if (ReadAttachmentFile(path).errorMessage.empty()) GTEST_SKIP() << "this user reads any file";
    const std::vector<MessageRow> rows = ReadRows({path});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].error, "Error Opening \"" + path + "\": Permission denied");
#endif
}

TEST(MessageListReader, PathsThatHoldNoMessageAreRowsWithTheirError) {
    const TempDirectory directory;
    const std::string folder = Utf8Name(directory.Path());
    std::filesystem::create_directory(directory.Path() / "empty");
    // A name without an extension would not be picked up from a folder, but a path given outright
    // is read as notification text, so the error speaks of notifications.
    const std::string plain = directory.WriteFile("notes", "nothing here\n");
    const std::vector<MessageRow> rows =
        ReadRows({folder + "/missing.sbd", folder + "/missing.txt", folder + "/empty", plain});
    // Each of the four paths has to leave exactly one row, in the order given, so that no failed
    // input vanishes from the list.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].error, "Error Opening \"" + folder + "/missing.sbd\": No such file or directory");
    EXPECT_EQ(rows[1].error, "Error Opening \"" + folder + "/missing.txt\": No such file or directory");
    EXPECT_EQ(rows[2].source, "empty");
    EXPECT_THAT(rows[2].error, HasSubstr("holds no attachment file"));
    EXPECT_EQ(rows[3].source, "notes");
    EXPECT_THAT(rows[3].error, HasSubstr("holds no notification"));
}

TEST(MessageListReader, MailboxExportGivesARowPerNotification) {
    const TempDirectory directory;
    std::string mails;
    constexpr int kMails = 1000;
    // Times rise by one second per mail, so the last is 1797414067 + 1000 = 1797415067, the value
    // expected in the time text below.
    for (int momsn = 1; momsn <= kMails; ++momsn) mails += Mail(momsn, 1797414067 + momsn, kPosition);
    const std::string path = directory.WriteFile("export.mbox", mails);
    const std::vector<MessageRow> rows = ReadRows({path});
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kMails));
    EXPECT_EQ(rows.back().source, "export.mbox#1000") << "named as the command line names it, without the folder";
    EXPECT_EQ(rows.back().input, path + "#1000");
    EXPECT_EQ(rows.back().momsn, "1000");
    EXPECT_EQ(rows.back().imei, "300234010753370");
    EXPECT_EQ(rows.back().resolved->esnText, "300234010753370");
    EXPECT_EQ(rows.back().resolved->timeText, "Wed Dec 16 09:57:47 2026 - (1797415067)");
}

TEST(MessageListReader, CancelStopsEarlyAndKeepsTheRowsRead) {
    const TempDirectory directory;
    // Enough files that the cancel right after construction should land long before the last one
    // is read.
    constexpr int kFiles = 3000;
    for (int file = 0; file < kFiles; ++file)
        directory.WriteFile(std::to_string(file) + ".sbd", PayloadBytes(kPosition));
    MessageListReader reader({Utf8Name(directory.Path())});
    reader.Cancel();
    while (!reader.GetProgress().finished) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const MessageListReader::Progress progress = reader.GetProgress();
    EXPECT_TRUE(progress.cancelled);
    EXPECT_LT(progress.done, static_cast<std::size_t>(kFiles));
    // Each file here gives one row, so the count of files done must match the rows kept after the
    // cancel.
    EXPECT_EQ(reader.TakeRows().size(), progress.done);
}

// A text of gigabytes without a line end (a sparse file, all zeros) is
// read a block at a time: the reader tells how far it has come inside it,
// and a cancel stops it there instead of at the file's end.
TEST(MessageListReader, CancelStopsInsideAHugeFileAndTellsHowFarItRead) {
    const TempDirectory directory;
    const std::string huge = directory.WriteFile("huge.txt", "");
    // The sizes, 8 GiB and 1 GiB, are offered in order of preference. The result is the size in
    // use, or 0 if the text could not be made.
    const std::uintmax_t kSize = MakeHugeText(Utf8Path(huge), {std::uintmax_t{8} << 30, std::uintmax_t{1} << 30});
    ASSERT_GT(kSize, 0u) << "no room for a text of a GiB";
    // Stands behind the huge text in the list, to show that a cancel inside one file also keeps
    // the next from being read.
    const std::string after = directory.WriteFile("after.sbd", PayloadBytes(kPosition));
    MessageListReader reader({huge, after});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Waits until the reader reports bytes from inside the file, so that the cancel falls in the
    // middle of it. The deadline turns a reader that reports nothing into a failed check instead
    // of an endless wait.
    while (reader.GetProgress().fileBytesRead == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const MessageListReader::Progress reading = reader.GetProgress();
    EXPECT_EQ(reading.fileBytes, kSize);
    EXPECT_GT(reading.fileBytesRead, 0u);
    reader.Cancel();
    while (!reader.GetProgress().finished) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const MessageListReader::Progress stopped = reader.GetProgress();
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_TRUE(reader.TakeRows().empty()) << "neither the rest of the huge file nor the file after it is read";
    EXPECT_EQ(stopped.fileBytes, kSize);
    // The byte count stays where the reading stopped, even after the reader has finished.
    EXPECT_LT(stopped.fileBytesRead, kSize) << "the reading stopped inside the file";
}

// The reader is destroyed at the end of its own block, most likely with files still unread and
// without a Cancel before it. The destructor has to end the reading by itself.
TEST(MessageListReader, GoingAwayWhileReadingStopsTheReading) {
    const TempDirectory directory;
    for (int file = 0; file < 500; ++file)
        directory.WriteFile(std::to_string(file) + ".sbd", PayloadBytes(kPosition));
    { MessageListReader reader({Utf8Name(directory.Path())}); }
    // Getting here is the result: a destructor that hung or crashed would not let the test reach
    // this line.
    SUCCEED();
}

}  // namespace
