/*
 * Builds gateway mails in memory, saves them in a temporary directory as a single mail, an mbox or
 * a Maildir, runs the command-line decoder on them and checks its exit status, error text and
 * JSON, CSV, text and GeoJSON output. One builder makes the mails with a message, varying the
 * message number and the network's location, so a test controls the distance and the verdict of
 * the fix check through that location alone. CSV output goes through a small parser here that
 * turns each row into a map by column name. On Windows a single test replaces all the others and
 * expects mail to be refused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/CliProcess.h"
#include "tests/cli/JsonLines.h"
#include "tests/cli/TempDirectory.h"

#ifndef _WIN32
#include "tests/cli/ExternalTool.h"
#endif

namespace {

using testing::HasSubstr;
using Json = nlohmann::ordered_json;

// Where the network placed the device: beside the fix of the attachment's
// position report (57.135333, -2.090167), and near London, some 630 km away.
constexpr const char* kNear = "Lat = 57.13533 Long = -2.09017\r\nCEPradius = 3";
// The text continues the "Unit Location:" line and carries the radius on a line of its own,
// without a final line end because GatewayMail adds it. Leaving out the second line gives a
// location without a radius.
constexpr const char* kFar = "Lat = 51.47213 Long = -0.45106\r\nCEPradius = 4";

// A mail as the satellite service sends it: the payload only in a base64
// attachment. CRLF line ends, as a mail client exports it.
std::string GatewayMail(int momsn, const std::string& location = kNear) {
    // The number goes into both the MOMSN line and the attachment's file name, so 124 gives
    // "..._000124.sbd". The IMEI stands in the Subject and the file name and is the same in every
    // mail.
    const std::string id = std::to_string(momsn);
    // The empty lines matter: each one ends a header block, of the mail or of a part, and what
    // follows is body. The closing "--b--" ends the last part.
    return "From: sbdservice@example.org\r\nSubject: SBD Msg From Unit: 300234010753370\r\n"
           "Date: Wed, 16 Dec 2026 09:41:09 +0000\r\nMIME-Version: 1.0\r\n"
           "Content-Type: multipart/mixed; boundary=\"b\"\r\n\r\n"
           "--b\r\nContent-Type: text/plain\r\n\r\nMOMSN: " + id + "\r\nMTMSN: 0\r\n"
           "Time of Session (UTC): Wed Dec 16 09:41:07 2026\r\nSession Status: 00 - Transfer OK\r\n"
           "Unit Location: " + location + "\r\n"
           "--b\r\nContent-Type: application/octet-stream\r\nContent-Transfer-Encoding: base64\r\n"
           "Content-Disposition: attachment; filename=\"300234010753370_000" + id + ".sbd\"\r\n\r\n"
           "ERR4yDkBmgI4\r\n--b--\r\n";
}

#ifdef _WIN32

// Debian has no mail library for MinGW.
TEST(CliMail, TheWindowsBuildRefusesMailSayingWhereItIsRead) {
    const TempDirectory directory;
    const std::string mail = directory.WriteFile("one.eml", GatewayMail(123));
    const CliRun run = RunCli({"--json", mail});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_THAT(run.err, HasSubstr("is a MIME mail, which this build does not read: mail reading is in "
                                   "the Linux build"));
    // A refused mail still gives one report, named by the path as given, without the "#1" that a
    // mail which was read gets.
    const auto lines = ParseJsonLines(run.out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["input"], mail);
}

#else

// The cells of one CSV line (RFC 4180 quotes, no line break in a cell).
std::vector<std::string> CsvCells(const std::string& line) {
    // Starting with one cell means that an empty line gives one empty cell and that back() is
    // valid from the first character on.
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t index = 0; index < line.size(); ++index) {
        const char c = line[index];
        // This test must come before the plain quote test, or a doubled quote would close and
        // reopen the cell and be lost. With "a,""b""",c the comma inside the quotes is kept, each
        // doubled quote gives one, and the cells are a,"b" and c. The length check keeps a quote
        // at the end of the line from looking past it.
        if (quoted && c == '"' && index + 1 < line.size() && line[index + 1] == '"') {
            cells.back() += '"';
            ++index;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

// The cells of each row, by column name.
std::vector<std::map<std::string, std::string>> CsvRows(const std::string& text) {
    std::istringstream lines(text);
    std::vector<std::string> header;
    std::vector<std::map<std::string, std::string>> rows;
    std::string line;
    while (std::getline(lines, line)) {
        // getline removes only the line feed, so the carriage return of a CRLF end would otherwise
        // stick to the last cell, and in the header to the last column's name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::vector<std::string> cells = CsvCells(line);
        // CsvCells returns at least one cell, so the first line always becomes the header and is
        // taken as such only once.
        if (header.empty()) {
            header = cells;
            continue;
        }
        // A wrong cell count is reported but does not stop the test, so the loop below is bounded
        // by both sizes.
        EXPECT_EQ(cells.size(), header.size()) << line;
        auto& row = rows.emplace_back();
        for (std::size_t index = 0; index < cells.size() && index < header.size(); ++index)
            row[header[index]] = cells[index];
    }
    return rows;
}

TEST(CliMail, AMailAMailboxAndAMaildirGiveARowForEachAttachment) {
    const TempDirectory directory;
    const std::string mail = directory.WriteFile("one.eml", GatewayMail(123));
    // Each mail of an mbox starts after a "From " line, and an empty line stands before the second
    // one. These separators end in a bare line feed while the mails keep CRLF, so the reader has
    // to cope with both in one file.
    const std::string box = directory.WriteFile(
        "box.mbox", "From sbd@example.org Wed Dec 16 09:41:09 2026\n" + GatewayMail(124) +
                        "\nFrom sbd@example.org Wed Dec 16 09:51:09 2026\n" + GatewayMail(125));
    // A Maildir is known by its three folders tmp, cur and new, so all are made although only new
    // gets a mail.
    std::filesystem::create_directories(directory.Path() / "Maildir" / "tmp");
    std::filesystem::create_directories(directory.Path() / "Maildir" / "cur");
    std::filesystem::create_directories(directory.Path() / "Maildir" / "new");
    directory.WriteFile("Maildir/new/1797414069.M1P1.host", GatewayMail(126));
    const std::string maildir = Utf8Name(directory.Path() / "Maildir");

    // The last argument picks the second mail of a box that is also given whole. The count is 1 +
    // 2 + 1 + 1 = 5, and the mail named twice is reported twice, in argument order.
    const CliRun run = RunCli({"--json", mail, box, maildir, box + "#2"});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    const auto lines = ParseJsonLines(run.out);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["input"], mail + "#1");
    EXPECT_EQ(lines[1]["input"], box + "#1");
    EXPECT_EQ(lines[2]["input"], box + "#2");
    EXPECT_EQ(lines[3]["input"], maildir + "/new/1797414069.M1P1.host#1");
    EXPECT_EQ(lines[4]["input"], box + "#2");
    // The mails differ only in their message number, so the same attachment must give the same
    // payload by every route.
    for (const auto& line : lines) EXPECT_EQ(line["payload"], "111478C839019A0238");
}

// The gateway's fields and the fix checked against them, in the reports that
// carry every field; a fix without the network's radius has a distance and
// no verdict.
TEST(CliMail, TheGatewaysFieldsAndTheFixCheckAreInEveryReport) {
    const TempDirectory directory;
    // Three cases in order: near with a radius, far with a radius, and the same far place without
    // one. The indexes 0, 1 and 2 below mean these in JSON and CSV alike.
    const std::string box = directory.WriteFile(
        "box.mbox", "From sbd@example.org Wed Dec 16 09:41:09 2026\n" + GatewayMail(124) +
                        "\nFrom sbd@example.org Wed Dec 16 09:51:09 2026\n" + GatewayMail(125, kFar) +
                        "\nFrom sbd@example.org Wed Dec 16 10:01:09 2026\n" +
                        GatewayMail(126, "Lat = 51.47213 Long = -0.45106"));
    const auto lines = ParseJsonLines(RunCli({"--json", box}).out);
    ASSERT_EQ(lines.size(), 3u);
    // The whole list is compared, so an added, missing or moved key fails here.
    EXPECT_EQ(KeysOf(lines[0]["gateway"]),
              (std::vector<std::string>{"imei", "momsn", "subject", "date", "mtmsn",
                                        "sessionTimeText", "sessionTime", "sessionStatus",
                                        "sessionStatusCode", "networkLatitude", "networkLongitude",
                                        "networkRadiusKm", "circleKm", "notes"}));
    // The circle is wider than the radius: 19 km for a radius of 3 here and 22 km for 4 in the
    // text report below, both of which fit 10 + 3 × radius. Empty notes mean that every value was
    // read.
    ExpectSubset(lines[0]["gateway"], {{"imei", "300234010753370"}, {"momsn", "124"},
                                       {"subject", "SBD Msg From Unit: 300234010753370"},
                                       {"sessionTimeText", "Wed Dec 16 09:41:07 2026"},
                                       {"sessionTime", "2026-12-16T09:41:07Z"},
                                       {"sessionStatusCode", 0}, {"networkRadiusKm", 3.0},
                                       {"circleKm", 19.0}, {"notes", Json::array()}});
    EXPECT_LT(lines[0]["zeb3"]["fixDistanceKm"].get<double>(), 1.0);
    EXPECT_EQ(lines[0]["zeb3"]["fixInCircle"], true);
    const double far = lines[1]["zeb3"]["fixDistanceKm"].get<double>();
    EXPECT_GT(far, 600.0);
    EXPECT_LT(far, 700.0);
    EXPECT_EQ(lines[1]["zeb3"]["fixInCircle"], false);
    // The third mail names the same place as the second, so the distance must be equal exactly.
    // Only the verdict and the circle, which need the radius, become null.
    EXPECT_EQ(lines[2]["zeb3"]["fixDistanceKm"], far);
    EXPECT_TRUE(lines[2]["zeb3"]["fixInCircle"].is_null());
    EXPECT_TRUE(lines[2]["gateway"]["circleKm"].is_null());

    const auto rows = CsvRows(RunCli({"--format", "csv", box}).out);
    ASSERT_EQ(rows.size(), 3u);
    // Reading with at() makes a missing column throw instead of passing for an empty cell, which
    // matters where "" is the expected value for null.
    EXPECT_EQ(rows[1].at("gateway.networkLatitude"), "51.47213");
    EXPECT_EQ(rows[1].at("zeb3.fixInCircle"), "false");
    EXPECT_EQ(rows[0].at("zeb3.fixInCircle"), "true");
    EXPECT_EQ(rows[2].at("zeb3.fixInCircle"), "");
    EXPECT_EQ(rows[2].at("gateway.circleKm"), "");

    const CliRun text = RunCli({box + "#2"});
    EXPECT_THAT(text.out, HasSubstr("\nMail\n  IMEI:             300234010753370\n"));
    EXPECT_THAT(text.out, HasSubstr("\n  Network Location: 51.47213, -0.45106\n"
                                    "  CEP Radius:       4 km, a fix checked within 22 km\nZEB-1:"));
    EXPECT_THAT(text.out, HasSubstr("\n    In Network Circle:    no\n"));
}

// The map places the message where the check took its position from, with
// the bias and in either reading, and GDAL reads the check from the map.
TEST(CliMail, TheMapAndTheReportsCheckTheSamePosition) {
    const TempDirectory directory;
    const std::string mail = directory.WriteFile("far.eml", GatewayMail(125, kFar));
    // The first run has no bias, the second moves the position by one degree north and half a
    // degree west. That is far less than the distance to the network's place, so the verdict stays
    // false in both.
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{}, {"--bias-lat", "1-00.000N", "--bias-lon", "0-30.000W"}}) {
        std::vector<std::string> json = {"--json", mail};
        std::vector<std::string> map = {"--format", "geojson", mail};
        json.insert(json.end(), options.begin(), options.end());
        map.insert(map.end(), options.begin(), options.end());
        const auto report = ParseJsonLines(RunCli(json).out).at(0);
        const Json feature = Json::parse(RunCli(map).out)["features"].at(0);
        // The two outputs are compared with each other, not with a fixed number, because the bias
        // changes the distance. A map that checked the unbiased position would differ in the
        // second round.
        EXPECT_EQ(feature["properties"]["fixDistanceKm"], report["zeb3"]["fixDistanceKm"]);
        EXPECT_EQ(feature["properties"]["fixInCircle"], false);
        EXPECT_EQ(feature["properties"]["networkLatitude"], 51.47213);
    }
    const auto report = ParseJsonLines(RunCli({"--json", mail}).out).at(0);
    // The zeb1 map must carry the distance of the zeb1 reading, so it is held against that part of
    // the JSON report.
    const Json zeb1 = Json::parse(RunCli({"--format", "geojson", "--family", "zeb1", mail}).out);
    EXPECT_EQ(zeb1["features"].at(0)["properties"]["fixDistanceKm"], report["zeb1"]["fixDistanceKm"]);

    const std::string geojson = directory.WriteFile("far.geojson", RunCli({"--format", "geojson", mail}).out);
    const ToolRun ogr = RunTool({"ogrinfo", "-ro", "-al", "-q", geojson});
    EXPECT_EQ(ogr.exitStatus, 0) << ogr.err;
    // GDAL lists a JSON false as a Boolean integer 0; a verdict written as text would be listed as
    // a String and fail here.
    EXPECT_THAT(ogr.out, HasSubstr("fixInCircle (Integer(Boolean)) = 0"));
    EXPECT_THAT(ogr.out, HasSubstr("subject (String) = SBD Msg From Unit: 300234010753370"));
}

// A value that does not read is null, never guessed, and the notes say why;
// a fix is not checked against a location that did not read.
TEST(CliMail, ValuesThatDoNotReadAreNullAndSaidInTheNotes) {
    const TempDirectory directory;
    // The longitude is a good number by itself, yet it is expected to be null too: the location
    // reads as a pair or not at all. That gives one note for the location and one for the radius,
    // two for four null values.
    const std::string mail =
        directory.WriteFile("bad.eml", GatewayMail(127, "Lat = abc Long = -2.09\r\nCEPradius = x"));
    const auto report = ParseJsonLines(RunCli({"--json", mail}).out).at(0);
    for (const char* key : {"networkLatitude", "networkLongitude", "networkRadiusKm", "circleKm"})
        EXPECT_TRUE(report["gateway"][key].is_null()) << key;
    EXPECT_EQ(report["gateway"]["notes"].size(), 2u);
    EXPECT_TRUE(report["zeb3"]["fixDistanceKm"].is_null());
    const CliRun text = RunCli({mail});
    EXPECT_EQ(text.out.find("Network Location"), std::string::npos);
    EXPECT_THAT(text.out, HasSubstr("\n  Notes:          \"Unit Location:\" value \"Lat = abc Long = -2.09\" "
                                    "does not read as"));
}

TEST(CliMail, AMailWithoutAMessageIsAFailedInputNamedBySubjectAndDate) {
    const TempDirectory directory;
    // The Subject is an encoded word and the body is base64, so the accented name expected below
    // shows that headers are decoded even when the mail holds no message.
    const std::string mail = directory.WriteFile(
        "note.eml", "Subject: =?utf-8?q?R=C3=A9union?=\nDate: Thu, 17 Dec 2026 10:00:00 +0100\n"
                    "MIME-Version: 1.0\nContent-Type: text/plain; charset=utf-8\n"
                    "Content-Transfer-Encoding: base64\n\nTm90aGluZyBoZXJlLgo=\n");
    const CliRun run = RunCli({mail});
    EXPECT_EQ(run.exitStatus, 1);
    // The whole of standard error is compared, so no second message may appear. The mail is
    // numbered "#1" although it is the only one in its file.
    EXPECT_EQ(run.err, "zeb4decode-cli: \"" + mail + "#1\": the mail \"R\u00e9union\" of Thu, 17 Dec 2026 "
                       "10:00:00 +0100 holds no \".sbd\" attachment and no text with a \"Payload:\" line\n");
    // Its Subject and Date stand beside the error, to sort and filter the rows by.
    const auto failure = ParseJsonLines(RunCli({"--json", mail}).out).at(0);
    EXPECT_EQ(KeysOf(failure), (std::vector<std::string>{"input", "gateway", "error"}));
    EXPECT_EQ(failure["gateway"]["subject"], "R\u00e9union");
    EXPECT_EQ(failure["gateway"]["date"], "Thu, 17 Dec 2026 10:00:00 +0100");
    const auto rows = CsvRows(RunCli({"--format", "csv", mail}).out);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("gateway.subject"), "R\u00e9union");
    // A CSV row has every column, so a failed mail has an empty payload cell where its JSON report
    // has no payload key.
    EXPECT_EQ(rows[0].at("payload"), "");
    EXPECT_THAT(rows[0].at("error"), HasSubstr("holds no \".sbd\" attachment"));
}

#endif

}  // namespace
