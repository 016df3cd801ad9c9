/*
 * Runs ReadAttachmentFile on real files in a temporary folder that is made for each test and
 * removed after it. The result carries a payload text and an error message, and the tests check
 * both, since one is expected to be empty whenever the other is set.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "shell/AttachmentFile.h"

namespace {

namespace fs = std::filesystem;

class AttachmentFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // create_directory returns false for a folder that already exists, so a clash of random
        // names stops the test instead of mixing its files with others.
        std::random_device random;
        m_folder = fs::temp_directory_path() /
                   ("zeb_attachment_" + std::to_string(random()) + std::to_string(random()));
        ASSERT_TRUE(fs::create_directory(m_folder));
    }
    void TearDown() override {
        // With an error_code, remove_all reports a file system error there instead of throwing, so
        // a failed clean-up does not fail the test.
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    std::string WriteFile(const std::string& name, const std::vector<unsigned char>& bytes) {
        const fs::path path = m_folder / name;
        // Binary mode keeps the size exact: in text mode Windows would write a 0x0A byte as two.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    fs::path m_folder;
};

TEST_F(AttachmentFileTest, NineBytesGiveEighteenUpperCaseDigits) {
    // Small values keep their leading zero: 1 becomes 01 and 9 becomes 09, while 171 becomes AB.
    const std::string path = WriteFile("msg.sbd", {1, 171, 0, 0x10, 0xFF, 0x7f, 0x80, 9, 0xcd});
    const AttachmentFileResult result = ReadAttachmentFile(path);
    EXPECT_EQ(result.payloadText, "01AB0010FF7F8009CD");
    EXPECT_EQ(result.errorMessage, "");
}

TEST_F(AttachmentFileTest, EveryOtherSizeIsRefused) {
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

}  // namespace
