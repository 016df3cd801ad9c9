// An export takes the place of the file of its name only once it is whole:
// the old file stays as it was when writing fails (a full disk, a folder that
// cannot be written) or the export is stopped.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

#include "batch/MessageListExport.h"
#include "batch/MessageListExporter.h"
#include "batch/ReplacingFile.h"
#include "output/ReportFormats.h"
#include "tests/batch/ReadRows.h"
#include "tests/cli/TempDirectory.h"

namespace {

using testing::HasSubstr;

const std::string kOld = "id,old\n1,kept\n";

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class ReplacingFileTest : public testing::Test {
protected:
    void SetUp() override {
        std::string mails;
        for (int momsn = 1; momsn <= 2000; ++momsn) mails += Mail(momsn, 1797414067 + momsn, "111478C839019A0238");
        m_rows = ReadRows({m_directory.WriteFile("mail.mbox", mails)});
        std::filesystem::create_directory(m_directory.Path() / "out");
        m_old = Utf8Name(m_directory.Path() / "out" / "old.csv");
        m_directory.WriteFile("out/old.csv", kOld);
    }

    MessageListExporter::Outcome Export(const std::string& path, const char* format = "csv") {
        MessageListExporter::Request request;
        for (const MessageRow& row : m_rows) request.rows.push_back(MessageListExporter::ExportCopy(row));
        request.format = ReportFormats::Named(format);
        request.path = path;
        MessageListExporter exporter(std::move(request));
        while (!exporter.GetOutcome().finished) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return exporter.GetOutcome();
    }

    std::string Expected(const char* format) const {
        std::vector<const MessageRow*> rows;
        for (const MessageRow& row : m_rows) rows.push_back(&row);
        std::ostringstream out;
        ExportMessageRows(rows, *ReportFormats::Named(format), MapFamily::Zeb3, 0, 0, out);
        return out.str();
    }

    TempDirectory m_directory;
    std::vector<MessageRow> m_rows;
    std::string m_old;
};

TEST_F(ReplacingFileTest, AWholeExportTakesThePlaceOfTheOldFileAndKeepsItsPermissions) {
    std::filesystem::permissions(Utf8Path(m_old), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const MessageListExporter::Outcome outcome = Export(m_old);
    EXPECT_TRUE(outcome.written) << outcome.error;
    EXPECT_EQ(outcome.rowsWritten, 2000u);
    EXPECT_EQ(Read(Utf8Path(m_old)), Expected("csv"));
    EXPECT_THAT(Names(m_directory.Path() / "out"), testing::ElementsAre("old.csv")) << "no temporary file is left";
#ifndef _WIN32
    EXPECT_EQ(std::filesystem::status(Utf8Path(m_old)).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // A link is followed: the file it names is replaced, and it stays a link.
    const std::filesystem::path link = m_directory.Path() / "link.kml";
    std::filesystem::create_symlink(Utf8Path(m_old), link);
    EXPECT_TRUE(Export(Utf8Name(link), "kml").written);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(Read(Utf8Path(m_old)), Expected("kml"));
#endif
}

#ifndef _WIN32
// The disk fills up part of the way through (a file size limit stands in
// for it): the export is reported with the system's reason, and the old
// file is the old file, whole, with no part of the new one beside it.
TEST_F(ReplacingFileTest, WritingThatFailsHalfWayLeavesTheOldFileWhole) {
    for (const char* format : {"csv", "kml"}) {
        SCOPED_TRACE(format);
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit small{64 * 1024, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
        const MessageListExporter::Outcome outcome = Export(m_old, format);
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, previous);
        EXPECT_FALSE(outcome.written);
        EXPECT_EQ(outcome.error, "File too large");
        EXPECT_EQ(Read(Utf8Path(m_old)), kOld);
        EXPECT_THAT(Names(m_directory.Path() / "out"), testing::ElementsAre("old.csv"));
    }
}
#endif

TEST_F(ReplacingFileTest, AFolderThatCannotBeWrittenIsRefusedWithTheReason) {
    const MessageListExporter::Outcome outcome = Export(Utf8Name(m_directory.Path() / "no such folder" / "x.csv"));
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(outcome.error, "No such file or directory");
}

// An export stopped on the way is never put in place.
TEST_F(ReplacingFileTest, AStoppedExportLeavesTheOldFile) {
    std::vector<const MessageRow*> rows;
    for (const MessageRow& row : m_rows) rows.push_back(&row);
    {
        ReplacingFile file(m_old);
        const MessageListExportResult result = ExportMessageRows(
            rows, *ReportFormats::Named("csv"), MapFamily::Zeb3, 0, 0, file.Stream(),
            [](std::size_t written) { return written < 100; });
        EXPECT_TRUE(result.stopped);
        EXPECT_EQ(result.rowsWritten, 100u);
    }
    EXPECT_EQ(Read(Utf8Path(m_old)), kOld);
    EXPECT_THAT(Names(m_directory.Path() / "out"), testing::ElementsAre("old.csv"));
}

}  // namespace
