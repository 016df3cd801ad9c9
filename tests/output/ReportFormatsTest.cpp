/*
 * Checks the table of report formats, the writers it makes and the tally the maps keep. The format
 * tests loop over ReportFormats::All(), so a format added there is tested without a change here,
 * provided its isMap and streams flags agree with what its writer does. The writers write into
 * string streams, which lets a test compare the text before and after Finish.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "output/MapTally.h"
#include "output/ReportFormats.h"
#include "output/ReportWriter.h"
#include "report/PayloadDecoder.h"

namespace {

// Names and extensions must be unique, or a lookup could return another entry. The lookups are
// compared by address, so they have to return the entry of the table and not a copy.
TEST(ReportFormatsTest, EveryFormatIsFoundByItsNameAndItsFileNames) {
    std::set<std::string_view> names;
    std::set<std::string_view> extensions;
    for (const ReportFormat& format : ReportFormats::All()) {
        SCOPED_TRACE(format.name);
        EXPECT_TRUE(names.insert(format.name).second);
        EXPECT_TRUE(extensions.insert(format.extension).second);
        EXPECT_EQ(ReportFormats::Named(format.name), &format);
        const std::string file = "day." + std::string(format.extension);
        EXPECT_EQ(ReportFormats::ForFileName(file), &format);
        // The extension is found in any case and behind a directory, unlike the name, which must
        // match exactly: the next test has "CSV" find nothing.
        std::string upper = "/data/DAY." + std::string(format.extension);
        for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_EQ(ReportFormats::ForFileName(upper), &format);
    }
    EXPECT_EQ(ReportFormats::Default().name, "text");
}

TEST(ReportFormatsTest, NamesThatAreNoFormatFindNone) {
    for (const char* name : {"", "CSV", "xml", "json "}) EXPECT_EQ(ReportFormats::Named(name), nullptr) << name;
    // A bare "csv" has no dot and so no extension, and in ".csv.bak" only the last one counts.
    for (const char* file : {"day", "day.", "day.xml", "csv", ".csv.bak"})
        EXPECT_EQ(ReportFormats::ForFileName(file), nullptr) << file;
}

// A file with no input is still a whole file of its format (an empty
// sequence of records is one), and only the maps keep a tally.
TEST(ReportFormatsTest, EveryWriterFinishesAFileWithoutInput) {
    for (const ReportFormat& format : ReportFormats::All()) {
        SCOPED_TRACE(format.name);
        std::ostringstream out;
        // A track is asked of the maps alone. With no input it has no points, so TrackMissing must
        // be true below.
        const auto writer = format.make(out, WriterSettings{MapFamily::Zeb3, format.isMap});
        writer->Finish();
        EXPECT_TRUE(out.good());
        EXPECT_EQ(writer->Tally() != nullptr, format.isMap);
        if (format.isMap) {
            // A map that streams has nothing to write without a message; one that does not still
            // writes its empty frame.
            EXPECT_EQ(out.str().empty(), format.streams);
            EXPECT_TRUE(writer->Tally()->TrackMissing());
            EXPECT_EQ(writer->Tally()->LeftOffText(), "");
        }
    }
}

// A format that streams has each message's report whole once written:
// finishing the file adds nothing, so a follower that never finishes leaves
// a whole file after every message. The others need their end.
TEST(ReportFormatsTest, AFormatStreamsWhenItsEndAddsNothing) {
    const Payload payload = *InputResolver::PayloadFromArgument("113C7BDE2D41C87A2A");
    DecodedMessage message;
    PayloadDecoder::Decode(payload, 0, 0, message);
    for (const ReportFormat& format : ReportFormats::All()) {
        SCOPED_TRACE(format.name);
        std::ostringstream out;
        const auto writer = format.make(out, WriterSettings{});
        writer->WriteDecoded("113C7BDE2D41C87A2A", ResolvedInput{payload, {}, {}}, message);
        const std::string afterMessage = out.str();
        EXPECT_FALSE(afterMessage.empty());
        writer->Finish();
        EXPECT_EQ(out.str() == afterMessage, format.streams);
    }
}

TEST(MapTallyTest, TheLeftOffTextNamesEveryReasonThatCounts) {
    MapTally tally;
    tally.placed = 2;
    // The four reasons add up to 2 + 0 + 1 + 1 = 4, and with the 2 placed that makes "4 of 6". The
    // reason with a count of 0 is not named in the text.
    tally.leftOff = {2, 0, 1, 1};
    EXPECT_EQ(tally.LeftOffText(),
              "4 of 6 messages left off the map: 2 without a position, 1 with the invalid-position "
              "value, 1 out of range (a latitude of 90 degrees or more or a longitude beyond 180)");
    EXPECT_FALSE(tally.TrackMissing());
    tally.trackAsked = true;
    // One point is still no line, so the track counts as missing once it is asked for.
    tally.trackPoints = 1;
    EXPECT_TRUE(tally.TrackMissing());
}

}  // namespace
