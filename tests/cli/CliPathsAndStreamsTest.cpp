#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/cli/CliProcess.h"
#include "tests/cli/JsonLines.h"
#include "tests/cli/TempDirectory.h"

namespace {

using testing::HasSubstr;
using testing::Not;

const std::string kPayload = "113C7BDE2D41C87A2A";
const std::string kAttachment = {'\x11', '\x3C', '\x7B', '\xDE', '\x2D',
                                 '\x41', '\xC8', '\x7A', '\x2A'};
const std::string kNotificationPayload = "143412702D340E043C";

struct NamedFile {
    std::string name;
    std::string folder;  // empty: the file lies in the temporary folder itself
    std::string file;
};

void PrintTo(const NamedFile& file, std::ostream* out) { *out << file.name; }

// A folder and file name in UTF-8, with the system's own separator between them.
std::string PathIn(const TempDirectory& directory, const NamedFile& named) {
    std::filesystem::path folder = directory.Path();
    if (!named.folder.empty()) {
        folder /= Utf8Path(named.folder);
        std::filesystem::create_directories(folder);
    }
    return Utf8Name((folder / Utf8Path(named.file)).make_preferred());
}

class CliFileNames : public testing::TestWithParam<NamedFile> {};

// Names that Windows users give files reach the decoder whole, as arguments
// and as lines of --lines, and come back unchanged in the report.
TEST_P(CliFileNames, AttachmentIsReadByItsName) {
    const TempDirectory directory;
    const std::string path = PathIn(directory, GetParam());
    {
        std::ofstream file(Utf8Path(path), std::ios::binary);
        file << kAttachment;
    }

    const CliRun argument = RunCli({"--json", path});
    EXPECT_EQ(argument.exitStatus, 0) << argument.err;
    const auto lines = ParseJsonLines(argument.out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["input"], path);
    EXPECT_EQ(lines[0]["payload"], kPayload);

    const CliRun text = RunCli({path});
    EXPECT_THAT(text.out, HasSubstr("Input:   " + path + "\n"));

    const CliRun listed = RunCli({"--lines", "--json"}, path + "\r\n" + path + "\n");
    EXPECT_EQ(listed.exitStatus, 0) << listed.err;
    const auto listedLines = ParseJsonLines(listed.out);
    ASSERT_EQ(listedLines.size(), 2u);
    for (const auto& line : listedLines) {
        EXPECT_EQ(line["input"], path);
        EXPECT_EQ(line["payload"], kPayload);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, CliFileNames,
    testing::Values(NamedFile{"spaces", "Field Reports", "day one.sbd"},
                    NamedFile{"upper_case_suffix", "", "REPORT.SBD"},
                    NamedFile{"accents", "Relevés", "bouée été.sbd"},
                    NamedFile{"cyrillic", "Отчёты", "буй.sbd"},
                    NamedFile{"cjk", "報告", "浮標.sbd"},
                    NamedFile{"outside_the_basic_plane", "\xF0\x9F\x8C\x8A", "\xF0\x9F\x9B\x9F.sbd"},
                    NamedFile{"apostrophe_and_ampersand", "O'Brien & Co", "a&b'c.sbd"}),
    [](const testing::TestParamInfo<NamedFile>& info) { return info.param.name; });

// The path as a user types it with the other separator ('/' on Windows too)
// names the same file.
TEST(CliPaths, ForwardSlashesNameTheFile) {
    const TempDirectory directory;
    const std::string path = directory.WriteFile("slash.sbd", kAttachment);
    const std::u8string generic = Utf8Path(path).generic_u8string();
    const CliRun run = RunCli({"--json", std::string(generic.begin(), generic.end())});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    const auto lines = ParseJsonLines(run.out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["payload"], kPayload);
}

// The messages are the same words on every system.
TEST(CliPaths, MissingFileAndFolderGiveTheSameMessagesEverywhere) {
    const TempDirectory directory;
    const std::string missing = PathIn(directory, {"missing", "Relevés", "manquant.sbd"});
    const CliRun run = RunCli({missing});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err,
              "zeb4decode-cli: Error Opening \"" + missing + "\": No such file or directory\n");

    const std::string folder = PathIn(directory, {"folder", "", "dossier.sbd"});
    std::filesystem::create_directory(Utf8Path(folder));
    const CliRun refused = RunCli({folder});
    EXPECT_EQ(refused.exitStatus, 1);
    EXPECT_EQ(refused.err, "zeb4decode-cli: Error Opening \"" + folder + "\": Is a directory\n");
}

// A refused argument is named in UTF-8 as it was typed.
TEST(CliPaths, NonAsciiArgumentIsEchoedInUtf8) {
    const CliRun run = RunCli({"--json", "bouée"});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_THAT(run.err, HasSubstr("\"bouée\""));
    const auto lines = ParseJsonLines(run.out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["input"], "bouée");
}

// A notification saved on Windows: CRLF line ends, a Ctrl-Z byte (which a
// stream in text mode takes as the end of the data) and bytes of another code
// page. Every byte is read: the payload after them is decoded.
TEST(CliStreams, StandardInputIsReadAsBytes) {
    const std::string notification = "IMEI: 3002340\x1A" "10753370\r\n"
                                     "Subject: \xE9t\xE9\r\n"
                                     "Unix Time: 90\r\n"
                                     "Payload: " + kNotificationPayload + "\r\n";
    const CliRun run = RunCli({"--json", "-"}, notification);
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    const auto lines = ParseJsonLines(run.out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["payload"], kNotificationPayload);
    EXPECT_EQ(lines[0]["esn"], "3002340\x1A" "10753370");
}

TEST(CliStreams, LinesPastACtrlZAreStillRead) {
    const CliRun run = RunCli({"--lines", "--json"},
                              kPayload + "\r\n\x1A\r\n" + kNotificationPayload + "\r\n");
    EXPECT_EQ(run.exitStatus, 1);
    const auto lines = ParseJsonLines(run.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["payload"], kPayload);
    EXPECT_TRUE(lines[1].contains("error"));
    EXPECT_EQ(lines[2]["payload"], kNotificationPayload);
}

// Output goes out byte for byte: JSON Lines and the text report end lines in
// LF alone, CSV in CRLF, never with a CR added in front of either.
TEST(CliStreams, StandardOutputIsWrittenAsBytes) {
    const std::vector<std::string> inputs = {kPayload, kNotificationPayload};
    for (const std::string format : {"json", "text", "geojson", "kml", "gpx"}) {
        SCOPED_TRACE(format);
        std::vector<std::string> arguments = {"--format", format};
        arguments.insert(arguments.end(), inputs.begin(), inputs.end());
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_THAT(run.out, HasSubstr("\n"));
        EXPECT_THAT(run.out, Not(HasSubstr("\r")));
    }
    std::vector<std::string> arguments = {"--format", "csv"};
    arguments.insert(arguments.end(), inputs.begin(), inputs.end());
    const CliRun csv = RunCli(arguments);
    EXPECT_EQ(csv.exitStatus, 0) << csv.err;
    EXPECT_THAT(csv.out, Not(HasSubstr("\r\r")));
    std::size_t lineEnds = 0;
    for (std::size_t at = csv.out.find('\n'); at != std::string::npos; at = csv.out.find('\n', at + 1)) {
        ++lineEnds;
        ASSERT_GT(at, 0u);
        EXPECT_EQ(csv.out[at - 1], '\r') << "line end " << lineEnds;
    }
    EXPECT_EQ(lineEnds, 3u);
}

}  // namespace
