/*
 * Checks reading an attachment from disk into upper-case hexadecimal text. A file of nine bytes
 * gives eighteen digits; the other outcomes leave the payload text empty and give a finished error
 * message, with the fault and the system's reason also available separately. Tests that read files
 * work in a fresh folder, removed afterwards. The message builder and the file name check are
 * tested without files.
 */
#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <random>
#include <string>
#include <vector>

#include "intake/AttachmentFile.h"

namespace {

namespace fs = std::filesystem;

class AttachmentFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Two random numbers in the name keep the folders of tests running at the same time apart.
        std::random_device random;
        m_folder = fs::temp_directory_path() /
                   ("zeb_attachment_" + std::to_string(random()) + std::to_string(random()));
        ASSERT_TRUE(fs::create_directory(m_folder));
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    std::string WriteFile(const std::string& name, const std::vector<unsigned char>& bytes) {
        const fs::path path = m_folder / name;
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // The stream closes as the function returns, so the bytes are in the file before the
        // caller reads it.
        return path.string();
    }

    fs::path m_folder;
};

TEST_F(AttachmentFileTest, NineBytesGiveEighteenUpperCaseDigits) {
    const std::string path = WriteFile("msg.sbd", {1, 171, 0, 0x10, 0xFF, 0x7f, 0x80, 9, 0xcd});
    const AttachmentFileResult result = ReadAttachmentFile(path);
    EXPECT_EQ(result.payloadText, "01AB0010FF7F8009CD");
    EXPECT_EQ(result.errorMessage, "");
}

TEST_F(AttachmentFileTest, EveryOtherSizeIsRefused) {
    // Eight and ten lie on either side of the accepted nine: a short file is not padded and a long
    // one is not cut.
    for (std::size_t size : {0, 8, 10, 80, 81, 4096}) {
        SCOPED_TRACE(size);
        const std::string path = WriteFile("size" + std::to_string(size) + ".sbd",
                                           std::vector<unsigned char>(size, 0xAB));
        const AttachmentFileResult result = ReadAttachmentFile(path);
        EXPECT_EQ(result.payloadText, "");
        EXPECT_EQ(result.errorMessage, "File \"" + path + "\" has incorrect size.");
    }
}

TEST_F(AttachmentFileTest, MissingFileGivesTheSystemErrorText) {
    const std::string path = (m_folder / "missing.sbd").string();
    const AttachmentFileResult result = ReadAttachmentFile(path);
    EXPECT_EQ(result.payloadText, "");
    EXPECT_EQ(result.errorMessage,
              "Error Opening \"" + path + "\": " + std::strerror(ENOENT) + "\n");
}

// On Linux a directory can be opened for reading and fails with EISDIR when it is read; the result
// must still be reported as a failure to open.
TEST_F(AttachmentFileTest, DirectoryIsRefusedWithTheSystemReason) {
    const fs::path folder = m_folder / "x.sbd";
    fs::create_directory(folder);
    const AttachmentFileResult result = ReadAttachmentFile(folder.string());
    EXPECT_EQ(result.payloadText, "");
    EXPECT_EQ(result.errorMessage,
              "Error Opening \"" + folder.string() + "\": " + std::strerror(EISDIR) + "\n");
    EXPECT_EQ(result.fault, AttachmentFault::CannotOpen);
}

// A name read from a line of input may hold a NUL; the file before it is a
// different file and must not be read in its place.
TEST_F(AttachmentFileTest, NameWithANulCharacterIsRefused) {
    // This file would be accepted, so a reader that stopped at the NUL would return its digits and
    // fail the test.
    const std::string file = WriteFile("x", {1, 2, 3, 4, 5, 6, 7, 8, 9});
    // The NUL is added by count, since appending it as a string literal would add nothing.
    const std::string path = file + std::string(1, '\0') + ".sbd";
    const AttachmentFileResult result = ReadAttachmentFile(path);
    EXPECT_EQ(result.payloadText, "");
    EXPECT_EQ(result.fault, AttachmentFault::CannotOpen);
    EXPECT_EQ(result.reason, std::strerror(EINVAL));
}

// Names are UTF-8 on every system, Windows' UTF-16 file names included.
TEST_F(AttachmentFileTest, NameOutsideAsciiIsReadAsUtf8) {
    const std::u8string name = u8"Relevés буй 浮標 \U0001F30A.sbd";
    {
        std::ofstream out(m_folder / name, std::ios::binary);
        out << "\x11\x3C\x7B\xDE\x2D\x41\xC8\x7A\x2A";
    }
    const std::u8string folder = m_folder.u8string();
    // Copies the UTF-8 bytes one by one from char8_t to char, with no conversion to a local
    // character set.
    const std::string path = std::string(folder.begin(), folder.end()) + "/" +
                             std::string(name.begin(), name.end());
    const AttachmentFileResult result = ReadAttachmentFile(path);
    EXPECT_EQ(result.errorMessage, "");
    EXPECT_EQ(result.payloadText, "113C7BDE2D41C87A2A");

    const AttachmentFileResult missing = ReadAttachmentFile(path + "x.sbd");
    EXPECT_EQ(missing.errorMessage,
              "Error Opening \"" + path + "x.sbd\": No such file or directory\n");
}

#ifndef _WIN32
// Opening a pipe for reading waits for a writer; the reader must not.
TEST_F(AttachmentFileTest, PipeIsRefusedWithoutWaitingForAWriter) {
    const std::string pipe = (m_folder / "x.sbd").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Runs on another thread so that the test can stop waiting after ten seconds.
    auto pending = std::async(std::launch::async, [&pipe] { return ReadAttachmentFile(pipe); });
    const bool finished = pending.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    // The future from std::async waits for its task when destroyed, so the failing assertion below
    // would hang unless the reader is released first. Opening for writing with O_NONBLOCK succeeds
    // when a reader is waiting, and closing then gives that reader the end of the file.
    if (!finished) {
        // A writer lets the blocked reader go, so that the test ends.
        const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
    }
    ASSERT_TRUE(finished) << "the reader waited on a pipe";
    EXPECT_EQ(pending.get().errorMessage,
              "Error Opening \"" + pipe + "\": Not a regular file\n");
}
#endif

// The name is printed as given, shortened or not. The size message leaves the reason out and,
// unlike the other, ends without a line break.
TEST(AttachmentErrorMessageTest, NamesTheFileAsTheCallerShowsIt) {
    EXPECT_EQ(AttachmentErrorMessage(AttachmentFault::CannotOpen, "a...", "Permission denied"),
              "Error Opening \"a...\": Permission denied\n");
    EXPECT_EQ(AttachmentErrorMessage(AttachmentFault::IncorrectSize, "b.sbd", ""),
              "File \"b.sbd\" has incorrect size.");
}

}  // namespace

// The name decides, as no files are made for these cases. The dot is needed, as x_sbd shows, and
// nothing has to stand before it, as .sbd shows.
TEST(AttachmentFileNameTest, SuffixInAnyLetterCaseAndNothingElse) {
    struct Case {
        const char* name;
        bool isAttachment;
    };
    const Case cases[] = {
        {"x.sbd", true},    {"X.SBD", true},  {"in/300234_000123.SbD", true}, {".sbd", true},
        {"sbd", false},     {"", false},      {"x.sbd.txt", false},           {"x.sb", false},
        {"x_sbd", false},   {"113C7BDE2D41C.sbd", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsAttachmentFileName(c.name), c.isAttachment);
    }
}
