// Every format's output, byte for byte, held against expected files: whole
// files for the README's examples and a few payloads at the edges, and
// checksums for 100,000 seeded random payloads. Any change of an output shows
// in a review as a changed file under tests/cli/expected/.
//
// ZEB_UPDATE_EXPECTED=1 writes the expected files from this build instead of
// comparing: only for a change of output that is meant.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/CliProcess.h"
#include "tests/cli/TempDirectory.h"
#include "tests/support/PayloadSource.h"

namespace {

const std::filesystem::path kExpectedDir =
    std::filesystem::path(ZEB_SOURCE_DIR) / "tests" / "cli" / "expected";

bool Updating() {
    const char* update = std::getenv("ZEB_UPDATE_EXPECTED");
    return update != nullptr && std::string(update) == "1";
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

constexpr const char* kFormats[] = {"text", "json", "csv", "geojson", "kml", "gpx", "geojsonseq"};
constexpr const char* kMapFormats[] = {"geojson", "kml", "gpx", "geojsonseq"};

constexpr const char* kExampleArguments =
    "examples/300234010753370_000120.sbd examples/300234010753370_000121.sbd "
    "examples/300234010753370_000122.sbd examples/300234010753370_000123.sbd "
    "examples/300234010753370_000124.sbd examples/300234010753370_000125.sbd "
    "examples/300234010753370_000126.sbd examples/notification.txt examples/notifications.txt "
    "examples/notifications.txt#3 0x113c7bde2d41c87a2a";
constexpr const char* kBias = "--bias-lat 1-00.000N --bias-lon 0-30W";
// The mails as the satellite service sends them: their gateway's fields and
// the fix checked against them (the mbox's second far outside its circle).
constexpr const char* kMailArguments = "examples/gateway.eml examples/gateway.mbox examples/Maildir";
// Coordinates at the ends of what the bits hold: a latitude of 90 degrees and
// more, longitudes of 180 degrees and more, the invalid-position values.
constexpr const char* kEdgePayloads =
    "227FFFFF7FFFFFD006 008000008000000000 110000805A0000B400 11EFE7BB5903E7B300 "
    "11D9E7BBB5A8BF4400 0000000000000000B4";

struct GoldenCase {
    std::string name;
    std::string arguments;  // in the shell's syntax, run from the top of the tree
};

std::vector<GoldenCase> ExampleCases() {
    std::vector<GoldenCase> cases;
    const std::string lines = " --lines < examples/payloads.txt";
    for (const std::string format : kFormats) {
        const std::string chosen = "--format " + format;
        cases.push_back({"examples-" + format, chosen + " " + kExampleArguments});
        cases.push_back({"lines-" + format, chosen + lines});
        cases.push_back({"bias-" + format, chosen + " " + kBias + lines});
        cases.push_back({"edges-" + format, chosen + " " + kEdgePayloads});
        cases.push_back({"mail-" + format, chosen + " " + kMailArguments});
    }
    for (const std::string format : kMapFormats) {
        const std::string chosen = "--format " + format;
        cases.push_back({"track-" + format, chosen + " --track" + lines});
        cases.push_back({"zeb1-" + format, chosen + " --family zeb1 " + kExampleArguments});
        cases.push_back({"zeb1-edges-" + format, chosen + " --family zeb1 --track " + kEdgePayloads});
        cases.push_back({"bias-track-" + format, chosen + " --track " + kBias + " " + kExampleArguments});
    }
    return cases;
}

std::string Command(const std::string& arguments) {
    return "cd " + ShellQuoted(ZEB_SOURCE_DIR) + " && " + ShellQuoted(ZEB_CLI_PATH) + " " +
           arguments;
}

// Standard error and the exit status, as one expected file.
std::string Outcome(const CliRun& run) {
    return run.err + "exit status " + std::to_string(run.exitStatus) + "\n";
}

TEST(CliOutputGoldenTest, TheReadmesExamplesWriteTheExpectedFiles) {
    for (const GoldenCase& golden : ExampleCases()) {
        SCOPED_TRACE(golden.name + ": zeb4decode-cli " + golden.arguments);
        const CliRun run = RunShellCommand(Command(golden.arguments));
        const std::filesystem::path out = kExpectedDir / (golden.name + ".out");
        const std::filesystem::path err = kExpectedDir / (golden.name + ".err");
        if (Updating()) {
            std::filesystem::create_directories(kExpectedDir);
            WriteFile(out, run.out);
            WriteFile(err, Outcome(run));
            continue;
        }
        ASSERT_TRUE(std::filesystem::exists(out)) << out;
        EXPECT_TRUE(ReadFile(out) == run.out) << "standard output differs from " << out;
        EXPECT_EQ(ReadFile(err), Outcome(run));
    }
}

constexpr std::size_t kRandomCount = 100'000;
constexpr std::uint64_t kRandomSeed = 20270102;

// FNV-1a over the whole file: a change of any byte shows.
std::string Checksum(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    std::uint64_t size = 0;
    char buffer[1 << 16];
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        const auto count = static_cast<std::size_t>(file.gcount());
        for (std::size_t index = 0; index < count; ++index) {
            hash ^= static_cast<unsigned char>(buffer[index]);
            hash *= 0x100000001B3ULL;
        }
        size += count;
    }
    std::ostringstream text;
    text << size << " " << std::hex << hash;
    return text.str();
}

std::vector<GoldenCase> RandomCases() {
    std::vector<GoldenCase> cases;
    for (const std::string format : kFormats) {
        cases.push_back({format, "--format " + format});
        cases.push_back({format + "-bias", "--format " + format + " --bias-lat 12-34.567S --bias-lon 123-45.678E"});
    }
    for (const std::string format : kMapFormats) {
        cases.push_back({format + "-zeb1", "--format " + format + " --family zeb1"});
        cases.push_back({format + "-track", "--format " + format + " --track --bias-lat 0-00.001N"});
    }
    return cases;
}

TEST(CliOutputGoldenTest, RandomPayloadsWriteTheExpectedChecksums) {
    const TempDirectory directory;
    std::string payloads;
    PayloadSource source(kRandomSeed);
    for (std::size_t index = 0; index < kRandomCount; ++index) payloads += source.NextDigits() + "\n";
    const std::string input = directory.WriteFile("payloads.txt", payloads);
    const std::filesystem::path output = directory.Path() / "out";

    std::ostringstream sums;
    for (const GoldenCase& golden : RandomCases()) {
        const CliRun run = RunShellCommand(Command(golden.arguments + " --lines < " +
                                                   ShellQuoted(input) + " > " +
                                                   ShellQuoted(output.string())));
        sums << golden.name << ": " << Checksum(output) << ", exit status " << run.exitStatus
             << "\n" << run.err;
    }
    const std::filesystem::path expected = kExpectedDir / "random-checksums.txt";
    if (Updating()) {
        WriteFile(expected, sums.str());
        return;
    }
    EXPECT_EQ(ReadFile(expected), sums.str());
}

}  // namespace
