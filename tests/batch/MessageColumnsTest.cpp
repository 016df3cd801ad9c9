/*
 * Checks what each column of the message list shows, what its tooltip says and how it sorts, for
 * rows built in memory and for rows read from files. RowOf decodes a payload into a row and
 * MailRow adds the fields of a mail to it; a MessageColumns made with a map family and a bias then
 * gives Text, ToolTip and Key for that row. The family and the bias belong to the columns and not
 * to the row, so one row can be asked under several readings. Tables of cases cover positions,
 * statuses and fixes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "batch/MessageColumns.h"
#include "tests/batch/ReadRows.h"
#include "tests/cli/TempDirectory.h"
#include "geo/CoordinateText.h"
#include "geo/TextTrim.h"
#include "intake/HexText.h"
#include "report/MessageTextReport.h"
#include "report/PayloadDecoder.h"

namespace {

using testing::HasSubstr;

// Positions and biases count thousandths of a minute: 60 minutes times 1000.
constexpr std::int32_t kOneDegree = 60000;

// Makes a row as if a file named after its digits had been read. The digits must form a valid
// payload, since the result of HexTextToPayload is used unchecked. Without a time text the row has
// no notification time.
MessageRow RowOf(const std::string& digits, std::string timeText = {}) {
    MessageRow row;
    row.source = digits + ".sbd";
    row.input = row.source;
    row.resolved = ResolvedInput{*HexTextToPayload(digits), std::move(timeText), {}};
    row.message.emplace();
    // Decoded with no bias, so any shift seen in a test comes from the columns' own bias.
    PayloadDecoder::Decode(row.resolved->payload, 0, 0, *row.message);
    return row;
}

// The heading the text report gives a reading, after its label.
std::string ReportHeading(const DecodedMessage& message, const std::string& label) {
    std::istringstream report(MessageTextReport::Text("x", "", "", message));
    std::string line;
    while (std::getline(report, line))
        if (line.starts_with(label)) return line.substr(label.size());
    return "(none)";
}

// Every message type of byte 0, in both readings, is named as the window's
// pages and the command line's report name it.
TEST(MessageColumns, KindIsTheReadingThePagesShow) {
    const MessageColumns zeb3(MapFamily::Zeb3, 0, 0);
    const MessageColumns zeb1(MapFamily::Zeb1, 0, 0);
    // Steps of three try 86 values from 0x00 to 0xFF, both ends included. As 3 and 64 share no
    // factor, every pattern of the low six bits still comes up.
    for (int type = 0; type < 256; type += 3) {
        // Eighteen digits and the terminating NUL.
        char digits[19];
        std::snprintf(digits, sizeof digits, "%02X1478C839019A0238", type);
        const MessageRow row = RowOf(digits);
        SCOPED_TRACE(digits);
        EXPECT_EQ(zeb3.Text(row, MessageColumn::Kind), ReportHeading(*row.message, "ZEB-3 & Up: "));
        EXPECT_EQ(zeb1.Text(row, MessageColumn::Kind), ReportHeading(*row.message, "ZEB-1: "));
    }
}

// One row of the position table. `name` becomes part of the test's name, where googletest allows
// only letters, digits and underscores. An empty `toolTip` means that there is no position to give
// in degrees.
struct PositionCase {
    const char* name;
    const char* payload;
    MapFamily family;
    std::int32_t biasLatitude;
    std::int32_t biasLongitude;
    const char* text;
    const char* toolTip;
};

class MessagePosition : public testing::TestWithParam<PositionCase> {};

TEST_P(MessagePosition, FollowsTheReadingAndTheBias) {
    const PositionCase& c = GetParam();
    const MessageRow row = RowOf(c.payload);
    const MessageColumns columns(c.family, c.biasLatitude, c.biasLongitude);
    EXPECT_EQ(columns.Text(row, MessageColumn::Position), c.text);
    EXPECT_EQ(columns.ToolTip(row, MessageColumn::Position), c.toolTip);
    const SortKey key = columns.Key(row, MessageColumn::Position);
    // The kind of key follows from the expected texts. No text sorts as empty; a text without a
    // tooltip, such as "** Invalid **" or "out of range", sorts as text; a position with both
    // sorts as a number.
    EXPECT_EQ(key.kind, *c.text == '\0'     ? SortKey::Kind::Empty
                        : *c.toolTip == '\0' ? SortKey::Kind::Text
                                             : SortKey::Kind::Number);
}

// The bias is subtracted: 60000 takes 57-08.120N to 56-08.120N, and -30000 takes 2-05.410W to
// 1-35.410W. A bias of -40 degrees moves 57.135 to 97.135, beyond the pole. The same digits read
// as ZEB-1 give a different place, which the bias leaves alone. The tooltip holds the same place
// in degrees: 8.120 minutes are 0.135333.
INSTANTIATE_TEST_SUITE_P(
    Table, MessagePosition,
    testing::Values(
        PositionCase{"Zeb3Report", "111478C839019A0238", MapFamily::Zeb3, 0, 0,
                     "57-08.120N 2-05.410W", "57.135333, -2.090167"},
        PositionCase{"Zeb3ReportWithBias", "111478C839019A0238", MapFamily::Zeb3, kOneDegree,
                     -kOneDegree / 2, "56-08.120N 1-35.410W", "56.135333, -1.590167"},
        PositionCase{"Zeb3NoValidFix", "1114784839019A0238", MapFamily::Zeb3, kOneDegree, 0,
                     "** Invalid **", ""},
        PositionCase{"Zeb3ValidFixAtTheInvalidPositionValue", "11EFE7BB5903E7B300", MapFamily::Zeb3, 0,
                     0, "** Invalid **", ""},
        // Pushed past the pole by the bias: no place, where its text would say 0-00.000N.
        PositionCase{"Zeb3BiasedBeyondThePole", "111478C839019A0238", MapFamily::Zeb3, -40 * kOneDegree,
                     0, "out of range", ""},
        PositionCase{"Zeb3BeaconHasNone", "143412702D340E043C", MapFamily::Zeb3, 0, 0, "", ""},
        PositionCase{"Zeb1IgnoresTheBias", "111478C839019A0238", MapFamily::Zeb1, kOneDegree, 0,
                     "14-23.654N 80-09.902E", "14.394233, 80.165033"},
        PositionCase{"Zeb1AtNinetyDegrees", "008000008000000000", MapFamily::Zeb1, 0, 0, "out of range", ""},
        PositionCase{"Zeb1UserDataHasNone", "120612345600000000", MapFamily::Zeb1, 0, 0, "", ""}),
    [](const testing::TestParamInfo<PositionCase>& info) { return std::string(info.param.name); });

TEST(MessageColumns, TimeShowsTheDateAndSortsByTheUnixTime) {
    const MessageColumns columns(MapFamily::Zeb3, 0, 0);
    const MessageRow row = RowOf("111478C839019A0238", "Thu Jan 01 00:01:30 1970 - (90 UTC)");
    // The cell drops the part in brackets, which the tooltip keeps; the key is the number from
    // inside them.
    EXPECT_EQ(columns.Text(row, MessageColumn::Time), "Thu Jan 01 00:01:30 1970");
    EXPECT_EQ(columns.ToolTip(row, MessageColumn::Time), "Thu Jan 01 00:01:30 1970 - (90 UTC)");
    EXPECT_EQ(columns.Key(row, MessageColumn::Time).number, 90);
    // This number is far beyond 64 bits. It must still sort after 90, and not wrap round or count
    // as no time.
    const MessageRow far = RowOf("111478C839019A0238", "Out of range - (99999999999999999999999)");
    EXPECT_GT(SortKey::Compare(columns.Key(far, MessageColumn::Time),
                               columns.Key(row, MessageColumn::Time)), 0);
    EXPECT_EQ(columns.Key(RowOf("111478C839019A0238"), MessageColumn::Time).kind, SortKey::Kind::Empty);
}

TEST(MessageColumns, NumbersFromTheNameSortAsNumbers) {
    const MessageColumns columns(MapFamily::Zeb3, 0, 0);
    MessageRow row = RowOf("111478C839019A0238");
    row.imei = "300234010753370";
    row.momsn = "000124";
    // Leading zeros stay in the cell, while the key is the plain number 124, so numbers of
    // different widths sort by value.
    EXPECT_EQ(columns.Text(row, MessageColumn::Momsn), "000124");
    EXPECT_EQ(columns.Key(row, MessageColumn::Imei).number, 300234010753370);
    EXPECT_EQ(columns.Key(row, MessageColumn::Momsn).number, 124);
    EXPECT_EQ(columns.ToolTip(row, MessageColumn::Source), row.input);
}

// One row of the status table: a payload, the reading it is taken in and the whole text expected,
// sign included.
struct StatusCase {
    const char* name;
    const char* payload;
    MapFamily family;
    const char* status;
};

class MessageStatusColumn : public testing::TestWithParam<StatusCase> {};

// A row marked for an alarm, a fault, a tamper or no fix begins with a sign.

TEST_P(MessageStatusColumn, ListsWhatIsSet) {
    const StatusCase& c = GetParam();
    EXPECT_EQ(MessageColumns(c.family, 0, 0).Text(RowOf(c.payload), MessageColumn::Status), c.status);
}

// The sign stands once, in front of the whole text, however many marks are set. "Rejected", a
// battery level or a voltage alone brings no sign, as the cases without one show. A message of no
// known type gives an empty status.
INSTANTIATE_TEST_SUITE_P(
    Table, MessageStatusColumn,
    testing::Values(
        StatusCase{"Bit", "1019200004D2000000", MapFamily::Zeb3, "Battery Level 25"},
        StatusCase{"BitWithFaults", "1019A80004D2000000", MapFamily::Zeb3,
                   "\u26A0 Tamper, Power Fault, Battery Level 25"},
        StatusCase{"Combined", "230E00C93953660216", MapFamily::Zeb3, "Battery Level 20"},
        // Type 30: a combined report whose command was rejected, as its text report says.
        StatusCase{"CombinedRejected", "9E3C7BDEAD41C87A2A", MapFamily::Zeb3,
                   "\u26A0 Tamper, Power Fault, Motion Detected, Rejected, Battery Level 16"},
        StatusCase{"CcConfirmationRejected", "3200123456789ABCDE", MapFamily::Zeb3, "Rejected"},
        StatusCase{"PositionWithoutFix", "1114784839019A0238", MapFamily::Zeb3,
                   "\u26A0 No Fix, Motion Detected"},
        StatusCase{"Bgan", "2E2C7E985A36A50307", MapFamily::Zeb3, "Voltage 12.6"},
        StatusCase{"Invalid", "13A50000000000FF00", MapFamily::Zeb3, ""},
        StatusCase{"Zeb1Alarms", "143412702D340E043C", MapFamily::Zeb1,
                   "\u26A0 Alarm 1 Missed, Alarm 2 Triggered (Level 0), Alarm 3 Missed"}),
    [](const testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.name); });

// Rows of files that did not read, as the reader gives them: the Status
// begins with the reason, since the messages all begin with the file's
// path; the tooltip keeps the whole message.
TEST(MessageColumns, RowWithoutMessageShowsItsReasonFirstAndTheWholeErrorOnHover) {
    const TempDirectory directory;
    const std::string folder = Utf8Name(directory.Path());
    // The folder must exist and hold nothing, or its row would give the reason for a missing path
    // instead.
    std::filesystem::create_directory(directory.Path() / "empty");
    // Five inputs that fail in five ways, one row each. The rows come back in the order of the
    // inputs, which pairs them with `expected` by index.
    const std::vector<MessageRow> rows =
        ReadRows({folder + "/missing.sbd", directory.WriteFile("short.sbd", "1234"), folder + "/empty",
                  directory.WriteFile("notes.txt", "nothing here\n"),
                  directory.WriteFile("mail.txt", "IMEI: 300234010753370\nPayload: 12\n")});
    const std::vector<std::string> expected = {
        "No such file or directory", "Incorrect size: not 9 bytes", "Holds no attachment file",
        "Holds no notification: no line has", "The \"Payload:\" value"};
    const MessageColumns columns(MapFamily::Zeb3, 0, 0);
    // An assertion that ends the test, because the loop below indexes `expected` by the number of
    // rows.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].error);
        EXPECT_THAT(columns.Text(rows[i], MessageColumn::Status), testing::StartsWith(expected[i]));
        // The cell is only compared by its beginning, but the tooltip has to be the row's error
        // word for word.
        EXPECT_EQ(columns.ToolTip(rows[i], MessageColumn::Status), rows[i].error);
        for (const MessageColumn column : {MessageColumn::Kind, MessageColumn::Position, MessageColumn::Time})
            EXPECT_EQ(columns.Text(rows[i], column), "");
    }
}

// A name with a line feed or an escape sequence shows them as escapes, so
// the list draws one line per row and no terminal code from outside.
TEST(MessageColumns, ControlCharactersOfANameShowEscaped) {
    MessageRow row = RowOf("111478C839019A0238");
    // The hex escape ends at "[", which is no hex digit. In the expected text the line feed shows
    // as \n and the escape character as \x1B, with upper-case digits.
    row.source = "a\nb\x1b[31m.sbd";
    row.input = "/x/" + row.source;
    const MessageColumns columns(MapFamily::Zeb3, 0, 0);
    EXPECT_EQ(columns.Text(row, MessageColumn::Source), "a\\nb\\x1B[31m.sbd");
    EXPECT_EQ(columns.ToolTip(row, MessageColumn::Source), "/x/a\\nb\\x1B[31m.sbd");
}

// A message of a mail, at the fix of the position report 111478C839019A0238
// (57.135333, -2.090167); the network's location and radius as given.
MessageRow MailRow(double latitude, double longitude, std::optional<double> radius,
                   const std::string& digits = "111478C839019A0238") {
    MessageRow row = RowOf(digits);
    GatewayFields gateway;
    gateway.location = NetworkLocation{latitude, longitude};
    // An empty radius stands for a mail that gives none; the columns then state the distance
    // without judging it.
    gateway.cepRadiusKm = radius;
    gateway.sessionTimeText = "Wed Dec 16 09:41:07 2026";
    // Text and number name the same moment: 1797379200 is the midnight that begins 16 December
    // 2026 in UTC, and 34867 seconds more make 09:41:07.
    gateway.sessionTime = 1797414067;
    row.gateway = std::make_shared<const GatewayFields>(gateway);
    return row;
}

// One row of the fix table. It holds a whole MessageRow, so each case can differ in its mail, its
// payload or both. Only the latitude bias varies; the longitude bias is 0 throughout.
struct FixCase {
    const char* name;
    MessageRow row;
    MapFamily family;
    std::int32_t biasLatitude;
    const char* text;
    const char* toolTip;  // its start
};

// The fix is checked where the Position column puts it, under the bias and
// in the reading on show; a ZEB-3 fix that is not flagged valid is checked
// nowhere, as no map places it.
TEST(MessageColumns, FixSaysHowFarTheNetworkPlacedTheDeviceAndSortsTheFarthestOutsideFirst) {
    // The circle is 3 times the radius plus 10 km: a radius of 3 gives 19 km, and 4 gives 22 km.
    // The northern case lies 0.27 degrees away, about 30 km and so outside 19. A bias of -16200 is
    // -0.27 degrees; subtracting it moves the fix north onto the network's place, and the distance
    // falls to 0.0 km.
    const FixCase cases[] = {
        {"near", MailRow(57.13533, -2.09017, 3), MapFamily::Zeb3, 0, "0.0 km in",
         "0.0 km from where the network placed the device (57.13533, -2.09017), inside its circle "
         "of 19 km (3 times the radius of 3 km, and 10 km)"},
        {"London", MailRow(51.47213, -0.45106, 4), MapFamily::Zeb3, 0, "639 km out",
         "638.6 km from where the network placed the device (51.47213, -0.45106), outside its circle of 22 km"},
        {"30 km north", MailRow(57.40533, -2.09017, 3), MapFamily::Zeb3, 0, "30.0 km out", "30.0 km"},
        {"no radius", MailRow(51.47213, -0.45106, std::nullopt), MapFamily::Zeb3, 0, "639 km",
         "638.6 km from where the network placed the device (51.47213, -0.45106); the mail gives no radius"},
        {"moved by the bias", MailRow(57.40533, -2.09017, 3), MapFamily::Zeb3, -16200, "0.0 km in", "0.0 km"},
        {"ZEB-1's position", MailRow(14.394233, 80.165033, 1), MapFamily::Zeb1, 0, "0.0 km in", "0.0 km"},
        {"no valid fix", MailRow(57.13533, -2.09017, 3, "1114784839019A0238"), MapFamily::Zeb3, 0, "", ""},
        {"no mail", RowOf("111478C839019A0238"), MapFamily::Zeb3, 0, "", ""},
    };
    std::vector<SortKey> keys;
    for (const FixCase& c : cases) {
        SCOPED_TRACE(c.name);
        const MessageColumns columns(c.family, c.biasLatitude, 0);
        EXPECT_EQ(columns.Text(c.row, MessageColumn::Fix), c.text);
        EXPECT_THAT(columns.ToolTip(c.row, MessageColumn::Fix), testing::StartsWith(c.toolTip));
        // Only keys of the same reading without a bias are compared. The biased and the ZEB-1 case
        // are left out, so `keys` holds near, London, 30 km north, no radius, no valid fix and no
        // mail at 0 to 5, not at their places in `cases`.
        if (c.family == MapFamily::Zeb3 && c.biasLatitude == 0) keys.push_back(columns.Key(c.row, MessageColumn::Fix));
    }
    // Descending: London, 30 km north, no radius, near; the rows without a check last.
    const auto before = [&](std::size_t a, std::size_t b) { return SortKey::Before(keys[a], keys[b], false); };
    EXPECT_TRUE(before(1, 2));
    // A fix outside its circle at 30 km comes before one at 639 km without a radius: being outside
    // counts first and the distance after it.
    EXPECT_TRUE(before(2, 3));
    EXPECT_TRUE(before(3, 0));
    EXPECT_TRUE(before(0, 4));
    EXPECT_EQ(keys[5].kind, SortKey::Kind::Empty);
}

// An attachment has no "Unix Time:": its row shows the session's time.
TEST(MessageColumns, AMailsMessageWithoutANotificationTimeShowsTheSessionTime) {
    const MessageColumns columns(MapFamily::Zeb3, 0, 0);
    // MailRow gives its row no time text, so the session's time is the only one there. The tooltip
    // names it as such, to tell it from a notification's own time.
    const MessageRow row = MailRow(57.13533, -2.09017, 3);
    EXPECT_EQ(columns.Text(row, MessageColumn::Time), "Wed Dec 16 09:41:07 2026");
    EXPECT_EQ(columns.ToolTip(row, MessageColumn::Time), "Time of Session (UTC): Wed Dec 16 09:41:07 2026");
    EXPECT_EQ(columns.Key(row, MessageColumn::Time).number, 1797414067);
}

// "Unix Time: abc" is no time: it shows as given and sorts last, not as the
// first second of 1970.
TEST(MessageColumns, ATimeValueThatIsNoNumberShowsAsGivenAndSortsLast) {
    const MessageColumns columns(MapFamily::Zeb3, 0, 0);
    // The date in this text is the same as for a true zero; only the value in brackets tells the
    // two apart.
    const MessageRow row = RowOf("111478C839019A0238", "Thu Jan 01 00:00:00 1970 - (abc)");
    EXPECT_EQ(columns.Text(row, MessageColumn::Time), "(abc)");
    EXPECT_EQ(columns.Key(row, MessageColumn::Time).kind, SortKey::Kind::Empty);
    // The counterpart: a real 0 is a valid time, shows its date and sorts as the number 0, not as
    // an empty cell.
    const MessageRow zero = RowOf("111478C839019A0238", "Thu Jan 01 00:00:00 1970 - (0)");
    EXPECT_EQ(columns.Text(zero, MessageColumn::Time), "Thu Jan 01 00:00:00 1970");
    EXPECT_EQ(columns.Key(zero, MessageColumn::Time).number, 0);
}

}  // namespace
