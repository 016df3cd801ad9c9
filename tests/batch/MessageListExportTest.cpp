/*
 * Checks that an export of message list rows holds the same bytes as the command line writes for
 * the same input, over a table of formats, map families and biases. The fixture fills a folder and
 * reads it into rows. The test sends pointers to those rows through the exporter, and the rows'
 * input names or the folder itself through the command line run in process, then compares the two
 * texts. Two further tests cover a folder that gives just an error row and an output stream that
 * has already failed.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "batch/MessageListExport.h"
#include "output/ReportFormats.h"
#include "tests/batch/ReadRows.h"
#include "tests/cli/CliProcess.h"
#include "tests/cli/TempDirectory.h"

namespace {

// Biases count thousandths of a minute: 60 minutes of 1000 parts make one degree, the same angle
// as "1-00.000N" on the command line.
constexpr std::int32_t kOneDegree = 60000;

std::string Export(const std::vector<const MessageRow*>& rows, const char* formatName, MapFamily family,
                   std::int32_t biasLatitude, std::int32_t biasLongitude) {
    std::ostringstream out;
    // A fatal assertion cannot stand in a function that returns a value, so a failed write is
    // noted here and the text is still returned. The result of Named is dereferenced unchecked, so
    // formatName must be one it knows.
    EXPECT_TRUE(ExportMessageRows(rows, *ReportFormats::Named(formatName), family, biasLatitude,
                                  biasLongitude, out)
                    .written);
    return out.str();
}

struct ExportCase {
    const char* name;
    const char* formatName;
    MapFamily family;
    bool biased;
};

// A folder as the satellite service leaves it: the example messages of
// every kind, a file of the wrong size and a mailbox export with a mail
// that has no payload.
class MessageListExport : public testing::TestWithParam<ExportCase> {
protected:
    void SetUp() override {
        const char* payloads[] = {"1019200004D2000000", "230E00C93953660216", "120612345600000000",
                                  "111478C839019A0238", "143412702D340E043C", "2E2C7E985A36A50307",
                                  "13A50000000000FF00", "1114784839019A0238"};
        // Counting up from 120 gives names ending in _000120 to _000127, so name order is also the
        // order of the payloads above.
        int momsn = 120;
        for (const char* payload : payloads)
            m_directory.WriteFile("300234010753370_000" + std::to_string(momsn++) + ".sbd",
                                  PayloadBytes(payload));
        m_directory.WriteFile("300234010753370_000200.sbd", "short");
        // The middle piece opens a notification of its own with its "From " line but has no
        // payload. It still takes number 2 in the file, and the mail after it is number 3.
        m_directory.WriteFile("mail.eml", Mail(1, 1797414067, "111563C83900BE023A") +
                                              "From x\r\nUnix Time: 5\r\n" +
                                              Mail(3, 1797415267, "0x111262C8390386023C"));
        m_rows = ReadRows({Utf8Name(m_directory.Path())});
        // Eight payload files, the short one and three notifications make 12. A failure here keeps
        // the test body from running on an incomplete list.
        ASSERT_EQ(m_rows.size(), 12u);
    }

    std::vector<std::string> Arguments(const ExportCase& c) const {
        std::vector<std::string> arguments = {"--format", c.formatName};
        // Zeb3 and a zero bias are passed by leaving their options out, so these cases also hold
        // the command line's defaults to the exporter's arguments.
        if (c.family == MapFamily::Zeb1) arguments.insert(arguments.end(), {"--family", "zeb1"});
        if (c.biased)
            arguments.insert(arguments.end(), {"--bias-lat", "1-00.000N", "--bias-lon", "0-30.000W"});
        return arguments;
    }

    TempDirectory m_directory;
    // The tests hand out pointers into this vector, so it must not grow or shrink while an export
    // uses them.
    std::vector<MessageRow> m_rows;
};

TEST_P(MessageListExport, EqualsTheCommandLineByteForByte) {
    const ExportCase& c = GetParam();
    const std::int32_t biasLatitude = c.biased ? kOneDegree : 0;
    // The minus binds first: -60000 / 2 is -30000, half a degree west, matching "0-30.000W" in
    // Arguments.
    const std::int32_t biasLongitude = c.biased ? -kOneDegree / 2 : 0;

    std::vector<const MessageRow*> all;
    std::vector<std::string> arguments = Arguments(c);
    for (const MessageRow& row : m_rows) {
        all.push_back(&row);
        // The input name leads back to one row, even inside a mailbox, where it ends in "#" and
        // the notification's number.
        arguments.push_back(row.input);
    }
    const std::string exported = Export(all, c.formatName, c.family, biasLatitude, biasLongitude);
    EXPECT_EQ(exported, RunCliInProcess(arguments).out);
    // The folder itself as the one argument.
    arguments = Arguments(c);
    arguments.push_back(Utf8Name(m_directory.Path()));
    EXPECT_EQ(exported, RunCliInProcess(arguments).out);

    // A selection: every other row, notifications of the file among them.
    std::vector<const MessageRow*> selected;
    arguments = Arguments(c);
    // Of 12 rows this takes 1, 3, 5, 7, 9 and 11, so the command line must pick single
    // notifications out of a file instead of reading it whole.
    for (std::size_t row = 1; row < m_rows.size(); row += 2) {
        selected.push_back(&m_rows[row]);
        arguments.push_back(m_rows[row].input);
    }
    EXPECT_EQ(Export(selected, c.formatName, c.family, biasLatitude, biasLongitude),
              RunCliInProcess(arguments).out);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MessageListExport,
    testing::Values(ExportCase{"Text", "text", MapFamily::Zeb3, true},
                    ExportCase{"Json", "json", MapFamily::Zeb3, false},
                    ExportCase{"Csv", "csv", MapFamily::Zeb3, false},
                    ExportCase{"CsvBiased", "csv", MapFamily::Zeb3, true},
                    ExportCase{"GeoJsonBiased", "geojson", MapFamily::Zeb3, true},
                    ExportCase{"GeoJsonZeb1", "geojson", MapFamily::Zeb1, false},
                    ExportCase{"KmlBiased", "kml", MapFamily::Zeb3, true},
                    ExportCase{"KmlZeb1", "kml", MapFamily::Zeb1, true},
                    ExportCase{"GpxBiased", "gpx", MapFamily::Zeb3, true},
                    ExportCase{"GpxZeb1", "gpx", MapFamily::Zeb1, false}),
    [](const testing::TestParamInfo<ExportCase>& info) { return std::string(info.param.name); });

// A folder that gives no message is the same failed input in both.
TEST(MessageListExportFailure, FolderWithoutMessagesFailsAlike) {
    const TempDirectory directory;
    directory.WriteFile("photo.jpg", "not a message");
    const std::string folder = Utf8Name(directory.Path());
    // The folder itself becomes one row that carries the error, which gives the export something
    // to report.
    const std::vector<MessageRow> rows = ReadRows({folder});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].error, "Folder \"" + folder +
                                 "\" holds no attachment file (\".sbd\") and no notification text "
                                 "(\".txt\", \".eml\", \".mbox\")");
    EXPECT_EQ(Export({&rows[0]}, "csv", MapFamily::Zeb3, 0, 0),
              RunCliInProcess({"--format", "csv", folder}).out);
}

TEST(MessageListExportFailure, FailedOutputIsReported) {
    MessageRow row;
    row.input = "a.sbd";
    row.error = "File \"a.sbd\" has incorrect size.";
    const MessageRow* rows[] = {&row};
    std::ostringstream out;
    // With badbit set beforehand the stream takes no output, so the exporter has to learn of the
    // failure from the stream's state.
    out.setstate(std::ios::badbit);
    EXPECT_FALSE(ExportMessageRows(rows, *ReportFormats::Named("csv"), MapFamily::Zeb3, 0, 0, out).written);
}

}  // namespace
