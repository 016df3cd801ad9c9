// zeb4decode-cli --follow as its own process, with files arriving while it
// runs: each message once, whole, through stops, kills and restarts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/cli/CliProcess.h"
#include "tests/cli/FollowProcess.h"
#include "tests/cli/TempDirectory.h"
#ifndef _WIN32
#include "tests/cli/ExternalTool.h"
#endif

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// Under Wine every file and every process costs far more: fewer of them.
#ifdef _WIN32
constexpr unsigned kArrivingFiles = 400;
// Attachments take the numbers from 0 and notifications go on where they stop: here 0 to 399 and
// 400 to 499, so no payload is written twice.
constexpr unsigned kArrivingNotifications = 100;
constexpr unsigned kFilesWhileKilled = 120;
constexpr unsigned kNotificationsWhileKilled = 30;
#else
// Both counts together must stay below 16,384, the range in which Digits gives a position on the
// map; here the last number is 10,999.
constexpr unsigned kArrivingFiles = 10000;
constexpr unsigned kArrivingNotifications = 1000;
constexpr unsigned kFilesWhileKilled = 1500;
constexpr unsigned kNotificationsWhileKilled = 300;
#endif

// A ZEB-3 position on the map for every number below 16,384, each its own.
std::string Digits(unsigned number) {
    // The result is 18 hex digits, a 9-byte message, and fits with its end mark. Digits(1) is
    // "113C7BDE0001C87A2A". The mask keeps the number to four digits, so numbers repeat from
    // 65,536 on.
    char digits[24];
    std::snprintf(digits, sizeof digits, "113C7BDE%04XC87A2A", number & 0xFFFF);
    return digits;
}

// The same message as Digits, as the raw bytes an attachment holds: each pair of digits becomes
// one byte, so 18 digits give 9 bytes.
std::string Bytes(unsigned number) {
    const std::string digits = Digits(number);
    std::string bytes;
    for (std::size_t at = 0; at < digits.size(); at += 2)
        bytes += static_cast<char>(std::stoi(digits.substr(at, 2), nullptr, 16));
    return bytes;
}

// One mbox entry: the "From " line opens it and the empty line at its end parts it from the next.
// With a five-digit number it is 157 bytes long.
std::string Notification(unsigned number) {
    return "From sbdservice@example.org Wed Dec 16 09:41:09 2026\nSubject: SBD Msg\n\n"
           "IMEI: 300234010753370\nMOMSN: " + std::to_string(number) +
           "\nUnix Time: 1797414067\nPayload: " + Digits(number) + "\n\n";
}

std::string AttachmentName(unsigned number) {
    return "300234010753370_" + std::to_string(number) + ".sbd";
}

void Write(const std::filesystem::path& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // when Write returns. A file that is already there is replaced.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Attachments `first` to `last`, as fast as they can go: every other one
// in two pieces with a pause between (a group of them at a time), the rest
// written outside and renamed in.
void WriteAttachments(const std::filesystem::path& folder, unsigned first, unsigned last,
                      std::chrono::microseconds gap = 0us) {
    // Beside the followed folder, not in it, so the follower does not meet these files before the
    // rename brings each one in whole.
    const std::filesystem::path outside = folder.parent_path() / "outside";
    std::filesystem::create_directories(outside);
    // A fixed seed gives the same piece sizes in each run with the same `first`.
    std::mt19937 random(first);
    constexpr unsigned kGroup = 50;
    for (unsigned group = first; group < last; group += kGroup) {
        std::vector<std::ofstream> pieces;
        // `last` itself is not written. The final group may be shorter than 50.
        const unsigned end = std::min(last, group + kGroup);
        for (unsigned number = group; number < end; number += 2) {
            const std::string bytes = Bytes(number);
            pieces.emplace_back(folder / AttachmentName(number), std::ios::binary);
            // The first piece is 1 to 8 of the 9 bytes, so at least one byte is left for the
            // second piece. The flush puts the cut file on disk, where the follower can find it.
            pieces.back() << bytes.substr(0, 1 + random() % 8) << std::flush;
        }
        for (unsigned number = group + 1; number < end; number += 2) {
            Write(outside / AttachmentName(number), Bytes(number));
            std::filesystem::rename(outside / AttachmentName(number), folder / AttachmentName(number));
        }
        // The group's cut files stand incomplete for at least this long, which gives the follower
        // time to come upon them and wrongly take one as whole.
        std::this_thread::sleep_for(2ms);
        // `piece` counts the open streams in the order they were opened: stream 0 belongs to
        // `group`, stream 1 to `group + 2`, and so on.
        for (unsigned number = group, piece = 0; number < end; number += 2, ++piece) {
            const std::string bytes = Bytes(number);
            // The stream's own position tells how much the first pass wrote, so the random size
            // need not be kept. After a first piece of 3 bytes, the other 6 follow.
            const auto written = static_cast<std::size_t>(pieces[piece].tellp());
            pieces[piece] << bytes.substr(written) << std::flush;
            pieces[piece].close();
        }
        std::this_thread::sleep_for(gap);
    }
}

// Notifications `first` to `last` appended to a mailbox in chunks of random
// sizes, cut anywhere.
void AppendNotifications(const std::filesystem::path& mailbox, unsigned first, unsigned last,
                         std::chrono::microseconds gap = 0us) {
    std::string text;
    for (unsigned number = first; number < last; ++number) text += Notification(number);
    std::mt19937 random(last);
    std::ofstream out(mailbox, std::ios::binary | std::ios::app);
    for (std::size_t at = 0; at < text.size();) {
        // A chunk is 1 to 300 bytes while an entry is about 155, so one chunk may end inside an
        // entry and another may span two. The minimum stops the last chunk at the end of the text.
        const std::size_t chunk = std::min<std::size_t>(1 + random() % 300, text.size() - at);
        out << text.substr(at, chunk) << std::flush;
        at += chunk;
        // About one chunk in eight is followed by a pause, of at least 100 microseconds even
        // without a gap, so the follower can see the mailbox at a cut.
        if (random() % 8 == 0) std::this_thread::sleep_for(gap + 100us);
    }
}

std::size_t LineCount(const std::string& text) {
    // Counts line ends, not lines begun: a last line still without its newline does not count as
    // arrived.
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The payload of every report, by how often it came; a report that is no
// whole JSON object fails the test.
std::map<std::string, int> JsonPayloads(const std::string& text) {
    std::map<std::string, int> payloads;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // With exceptions off, a text that does not parse gives a discarded value, which is no
        // object. The test then fails with the line shown and goes on to the next.
        const auto report = nlohmann::json::parse(line, nullptr, false);
        EXPECT_TRUE(report.is_object()) << "not whole: " << line;
        // A report without a payload is counted under the empty text, so it shows up as one key
        // too many in ExpectEachOnce.
        if (report.is_object()) ++payloads[report.value("payload", "")];
    }
    return payloads;
}

// Takes the numbers 0 to `count - 1` as what was written. The size finds payloads that nobody
// wrote; the loop finds those that are missing or came twice. Both are needed: one lost and one
// garbled payload would leave the size right.
void ExpectEachOnce(const std::map<std::string, int>& payloads, unsigned count) {
    EXPECT_EQ(payloads.size(), count);
    for (unsigned number = 0; number < count; ++number) {
        const auto found = payloads.find(Digits(number));
        if (found == payloads.end()) ADD_FAILURE() << Digits(number) << " never came";
        else if (found->second != 1) ADD_FAILURE() << Digits(number) << " came " << found->second << " times";
    }
}

// Gives each test a temporary directory with the followed folder "in" and, beside it, the files
// that take the follower's standard output and errors. They lie outside the folder so that the
// follower does not read back its own output.
class CliFollow : public testing::Test {
protected:
    CliFollow() { std::filesystem::create_directory(m_folder); }

    std::unique_ptr<FollowProcess> Start(std::vector<std::string> arguments) const {
        // The target goes in front, so a test passes just the options it is about.
        arguments.insert(arguments.begin(), {"--follow", Utf8Name(m_folder)});
        return std::make_unique<FollowProcess>(arguments, m_out, m_err);
    }

    std::string Out() const { return ReadWholeFile(m_out); }
    std::string Err() const { return ReadWholeFile(m_err); }
    // Takes the path because some tests read standard output and others the file given with
    // --output. The whole file is read again at each try.
    bool WaitForLines(const std::filesystem::path& path, std::size_t count) const {
        return WaitUntil([&] { return LineCount(ReadWholeFile(path)) >= count; });
    }

    // Must stay the first member: the paths below are made from it, and members are initialised in
    // the order they are declared.
    TempDirectory m_directory;
    std::filesystem::path m_folder = m_directory.Path() / "in";
    std::filesystem::path m_out = m_directory.Path() / "stdout";
    std::filesystem::path m_err = m_directory.Path() / "stderr";
};

// Ten thousand attachments in pieces and renamed in, and a thousand
// notifications appended in pieces, all while the follower runs: each comes
// once, with the payload that was written.
TEST_F(CliFollow, EveryMessageArrivingComesOnceWithItsPayload) {
    // Started before anything is written, so the messages come as arrivals and not as files found
    // at the start.
    const auto follower = Start({"--format", "json"});
    const std::filesystem::path mailbox = m_folder / "inbox.mbox";
    Write(mailbox, "");
    std::thread mail([&] {
        AppendNotifications(mailbox, kArrivingFiles, kArrivingFiles + kArrivingNotifications);
    });
    WriteAttachments(m_folder, 0, kArrivingFiles);
    // Joined before the first ASSERT, which returns from the test when it fails: destroying a
    // thread that is still joinable would end the whole test program.
    mail.join();
    const unsigned total = kArrivingFiles + kArrivingNotifications;
    // Duplicates count towards this total too, so reaching it proves nothing alone; the check by
    // payload below decides.
    ASSERT_TRUE(WaitForLines(m_out, total)) << LineCount(Out()) << " of " << total;
    // A listing or two more: nothing comes twice.
    std::this_thread::sleep_for(4s);
    EXPECT_EQ(follower->Stop(), 0) << Err();
    ExpectEachOnce(JsonPayloads(Out()), total);
    EXPECT_EQ(Err(), "");
}

// `format` is the value for --format and also the name of the test case; `extension` goes on the
// output file.
struct KilledCase {
    const char* format;
    const char* extension;
};

// Takes the parameter through WithParamInterface, since CliFollow already brings the testing::Test
// base that TestWithParam would add a second time.
class CliFollowKilled : public CliFollow, public testing::WithParamInterface<KilledCase> {
protected:
    // The messages of the output file, by payload, checked whole for the format.
    std::map<std::string, int> PayloadsOf(const std::string& text) const {
        const std::string format = GetParam().format;
        if (format == "json") return JsonPayloads(text);
        std::map<std::string, int> payloads;
        std::istringstream records(text);
        std::string record;
        if (format == "csv") {
            // The first record has to be the header. The loop then refuses another one, which a
            // restarted follower would add if it took the file it appends to for a new one.
            std::getline(records, record);
            EXPECT_TRUE(record.starts_with("input,payload,")) << record;
            while (std::getline(records, record)) {
                // Rows end with CR LF and getline removes the LF alone, so a row without its CR
                // was cut short.
                EXPECT_TRUE(record.ends_with("\r")) << "not whole: " << record;
                EXPECT_EQ(record.find("input,payload,"), std::string::npos) << "a second header";
                const auto first = record.find(',');
                // The payload is the second column, and the payloads of this test are 18 digits
                // long. This relies on the input cell before it holding no comma.
                ++payloads[record.substr(first + 1, 18)];
            }
            return payloads;
        }
        while (std::getline(records, record)) {
            // A GeoJSON text sequence puts the record separator 0x1E before each feature. It is no
            // JSON, so it is taken off before parsing.
            EXPECT_TRUE(record.starts_with("\x1E")) << "not whole: " << record;
            const auto feature = nlohmann::json::parse(record.substr(1), nullptr, false);
            EXPECT_TRUE(feature.is_object()) << "not whole: " << record;
            if (feature.is_object()) ++payloads[feature["properties"].value("payload", "")];
        }
        return payloads;
    }
};

// Killed at random moments while messages arrive, and started again with its
// state each time: the file it appends to holds each message once, whole.
TEST_P(CliFollowKilled, TheOutputHoldsEachMessageOnceWhole) {
    // Output and state lie beside the followed folder, and each run gets the same two paths, so a
    // run goes on from what the killed one left.
    const std::filesystem::path output = m_directory.Path() / ("out." + std::string(GetParam().extension));
    const std::filesystem::path state = m_directory.Path() / "follow.state";
    const std::vector<std::string> arguments = {"--format", GetParam().format, "--state",
                                                Utf8Name(state), "--output", Utf8Name(output)};
    const std::filesystem::path mailbox = m_folder / "inbox.mbox";
    Write(mailbox, "");
    const unsigned total = kFilesWhileKilled + kNotificationsWhileKilled;
    // Set by the writer thread and read by the loop below, hence atomic.
    std::atomic<bool> written{false};
    std::thread writer([&] {
        std::thread mail([&] {
            AppendNotifications(mailbox, kFilesWhileKilled, total, 3ms);
        });
        // The gap stretches the arrival so that kills fall into it: 1,500 files are 30 groups,
        // each with 52 ms of pauses, which is over 1.5 seconds against runs of 20 to 319 ms.
        WriteAttachments(m_folder, 0, kFilesWhileKilled, 50ms);
        mail.join();
        written = true;
    });
    // At least a few kills, while the files come and while it catches up.
    constexpr int kLeastKills = 6;
    std::mt19937 random(20270307);
    int kills = 0;
    // Goes on until both hold: the writers are done and there were six kills. A quick writer
    // therefore still leaves kills for the time of catching up.
    while (!written || kills < kLeastKills) {
        const auto follower = Start(arguments);
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + random() % 300));
        follower->Kill();
        ++kills;
    }
    writer.join();
    // This run is not killed, so it can write whatever the killed ones left undone.
    const auto follower = Start(arguments);
    // Counts distinct payloads, not records, so a message written twice cannot end the wait early.
    // The pause after it gives late duplicates time to show.
    const bool complete = WaitUntil([&] { return PayloadsOf(ReadWholeFile(output)).size() >= total; });
    EXPECT_TRUE(complete);
    std::this_thread::sleep_for(4s);
    EXPECT_EQ(follower->Stop(), 0) << Err();
    ExpectEachOnce(PayloadsOf(ReadWholeFile(output)), total);
#ifndef _WIN32
    if (std::string(GetParam().format) == "geojsonseq") {
        // GDAL reads the file as a second, independent reader, and its count of features has to
        // agree with the number of messages.
        const ToolRun gdal = RunTool({"ogrinfo", "-ro", "-so", "-al", Utf8Name(output)});
        EXPECT_THAT(gdal.out, HasSubstr("Feature Count: " + std::to_string(total)));
    }
#endif
}

// The format serves as the test's name, which GoogleTest wants unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Formats, CliFollowKilled,
                         testing::Values(KilledCase{"json", "jsonl"}, KilledCase{"csv", "csv"},
                                         KilledCase{"geojsonseq", "geojsons"}),
                         [](const testing::TestParamInfo<KilledCase>& info) {
                             return std::string(info.param.format);
                         });

// A follower started again with its state writes what arrived while it was
// down, and nothing twice; --new-only counts for the first run alone.
TEST_F(CliFollow, ARestartWithTheStateWritesWhatCameMeanwhile) {
    const std::filesystem::path output = m_directory.Path() / "out.jsonl";
    const std::filesystem::path state = m_directory.Path() / "follow.state";
    const std::vector<std::string> arguments = {"--json", "--new-only", "--poll", "--state",
                                                Utf8Name(state), "--output", Utf8Name(output)};
    // There before the first run, so --new-only leaves it out: Digits(0) is missing from the
    // payloads expected at the end.
    Write(m_folder / AttachmentName(0), Bytes(0));
    {
        const auto follower = Start(arguments);
        // The state file shows that the first run is under way. Attachment 1 must come after the
        // follower has noted what the folder held, or it would count as old; the half second adds
        // room for that.
        ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(state); }));
        std::this_thread::sleep_for(500ms);
        Write(m_folder / AttachmentName(1), Bytes(1));
        ASSERT_TRUE(WaitForLines(output, 1));
        EXPECT_EQ(follower->Stop(), 0);
    }
    // These two arrive while no follower runs. The second run has --new-only among its arguments
    // as well, yet must report them, because the state tells it what was there before.
    Write(m_folder / AttachmentName(2), Bytes(2));
    Write(m_folder / "day.txt", Notification(3));
    {
        const auto follower = Start(arguments);
        ASSERT_TRUE(WaitForLines(output, 3));
        std::this_thread::sleep_for(2s);
        EXPECT_EQ(follower->Stop(), 0);
    }
    const std::map<std::string, int> payloads = JsonPayloads(ReadWholeFile(output));
    // Compares the whole map, so an extra message fails as surely as a missing or repeated one.
    EXPECT_EQ(payloads, (std::map<std::string, int>{{Digits(1), 1}, {Digits(2), 1}, {Digits(3), 1}}));
}

#ifndef _WIN32
// Ctrl+C and SIGTERM end it between messages, with status 0 and every report
// whole.
TEST_F(CliFollow, ASignalEndsItCleanly) {
    for (const bool interrupt : {false, true}) {
        SCOPED_TRACE(interrupt ? "SIGINT" : "SIGTERM");
        Write(m_folder / AttachmentName(interrupt ? 1 : 0), Bytes(interrupt ? 1 : 0));
        const auto follower = Start({"--format", "text"});
        // The first report has to be out before the next file is written, so that "late.sbd"
        // arrives at a follower already running.
        ASSERT_TRUE(WaitUntil([&] { return Out().find("ZEB-3 & Up") != std::string::npos; }));
        Write(m_folder / "late.sbd", Bytes(9));
        // The payload can be seen while its report is still being written, so the signal may fall
        // inside a report. The empty line expected at the end shows that it was finished.
        ASSERT_TRUE(WaitUntil([&] { return Out().find(Digits(9)) != std::string::npos; }));
        EXPECT_EQ(interrupt ? follower->Interrupt() : follower->Stop(), 0);
        EXPECT_TRUE(Out().ends_with("\n\n"));
        EXPECT_EQ(Err(), "");
        // Left in place, it would be found at the start of the second round, and its payload would
        // show without any late arrival.
        std::filesystem::remove(m_folder / "late.sbd");
    }
}

// The reader of the pipe goes away while nothing arrives: the follower sees
// it, and ends with status 0.
TEST_F(CliFollow, AClosedPipeEndsIt) {
    Write(m_folder / AttachmentName(0), Bytes(0));
    Write(m_folder / AttachmentName(1), Bytes(1));
    const std::string status = Utf8Name(m_directory.Path() / "status");
    // The status is saved inside the parentheses because the pipeline's own is that of head, which
    // leaves after one line. A follower that misses the closed pipe is ended by timeout, which
    // gives 124 and not 0.
    const CliRun run = RunShellCommand("(timeout 60 " + ShellQuoted(ZEB_CLI_PATH) + " --json --follow " +
                                       ShellQuoted(Utf8Name(m_folder)) + "; echo $? > " +
                                       ShellQuoted(status) + ") | head -n 1");
    EXPECT_EQ(LineCount(run.out), 1u);
    EXPECT_EQ(ReadWholeFile(status), "0\n");
}
#endif

// One command line that must be refused. The status is 2 where the options themselves do not fit
// together, and 1 where the target or a named file cannot be used.
struct Refusal {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    const char* message;
};

// Lets GoogleTest show a failing case by its name and not as raw bytes. It is found through the
// type's namespace, so it must stay in the same one as Refusal.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class CliFollowRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(CliFollowRefusal, SaysWhy) {
    // Runs inside the test process, so the refusal must come before following begins: an accepted
    // command line would go on following and not return.
    const CliRun run = RunCliInProcess(GetParam().arguments);
    EXPECT_EQ(run.exitStatus, GetParam().status);
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, HasSubstr(GetParam().message));
}

// Messages are matched in part, so each row gives just the words that tell its reason. The last
// row spells the followed file's path in another way, so the two must be compared as files, not as
// texts.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CliFollowRefusal,
    testing::Values(
        Refusal{"GeoJson", {"--follow", ".", "--format", "geojson"}, 2,
                "a geojson file is whole only at its end, which following never reaches; give "
                "--format text, json, csv or geojsonseq"},
        Refusal{"Kml", {"--follow", ".", "--format", "kml"}, 2, "a kml file is whole only at its end"},
        Refusal{"Gpx", {"--follow", ".", "--format", "gpx"}, 2, "a gpx file is whole only at its end"},
        Refusal{"Track", {"--follow", ".", "--format", "geojsonseq", "--track"}, 2,
                "--track: is drawn at the end"},
        Refusal{"Inputs", {"--follow", ".", "113C7BDE2D41C87A2A"}, 2, "give no INPUT with it"},
        Refusal{"Lines", {"--follow", ".", "--lines"}, 2, "cannot be given with --lines"},
        Refusal{"NewOnlyAlone", {"--new-only", "113C7BDE2D41C87A2A"}, 2,
                "--new-only: applies only to --follow"},
        Refusal{"OutputAlone", {"--output", "x", "113C7BDE2D41C87A2A"}, 2,
                "--output: applies only to --follow"},
        Refusal{"StateIsOutput", {"--follow", ".", "--state", "x", "--output", "x"}, 2,
                "needs a file of its own"},
        Refusal{"Payload", {"--follow", "113C7BDE2D41C87A2A"}, 1, "is a payload"},
        Refusal{"Attachment", {"--follow", ZEB_SOURCE_DIR "/examples/300234010753370_000120.sbd"}, 1,
                "is an attachment file, which holds one message"},
        Refusal{"Missing", {"--follow", "no-such-folder"}, 1,
                "cannot follow \"no-such-folder\": No such file or directory"},
        Refusal{"StandardInput", {"--follow", "-"}, 1, "standard input cannot be followed"},
        Refusal{"OutputReadBack",
                {"--follow", ZEB_SOURCE_DIR "/examples", "--output", ZEB_SOURCE_DIR "/examples/reports.txt"},
                1, "is a file that following reads, so what is written there would come back"},
        Refusal{"StateReadBack",
                {"--follow", ZEB_SOURCE_DIR "/examples/notifications.txt", "--state",
                 ZEB_SOURCE_DIR "/examples/../examples/notifications.txt"},
                1, "--state \""}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

}  // namespace
