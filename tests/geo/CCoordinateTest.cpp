/*
 * Pins down how CCoordinate stores, prints and reads an angle held as a signed count of
 * thousandths of a minute. Tables of cases go through Set, Format and Parse, and a sweep then
 * writes values out and reads them back. Two magnitudes are special: 5399999 for a latitude and
 * 10799999 for a longitude are stored like other values but print as an "Invalid" text. The
 * refusal tests begin from a known value and check that it survives.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "geo/CCoordinate.h"

namespace {

constexpr std::int32_t kLat = CCoordinate::kLatitudeKind;
constexpr std::int32_t kLon = CCoordinate::kLongitudeKind;

// Value(45, 15, 250) is (45 * 60 + 15) * 1000 + 250 = 2715250. The parts are not checked, and a
// southern or western angle is written by negating the result.
constexpr std::int32_t Value(std::int32_t degrees, std::int32_t minutes, std::int32_t thousandths) {
    return (degrees * 60 + minutes) * 1000 + thousandths;
}

// The magnitude is expected without its sign, which is held separately as 1 or -1; zero counts as
// positive, with the letter N or E.
void ExpectFields(const CCoordinate& c, std::int32_t kind, std::int32_t sign,
                  std::int32_t magnitude, char hemisphere) {
    EXPECT_EQ(c.GetKind(), kind);
    EXPECT_EQ(c.GetSign(), sign);
    EXPECT_EQ(c.GetMagnitude(), magnitude);
    EXPECT_EQ(c.GetHemisphere(), hemisphere);
}

TEST(CCoordinate, SetAndFormat) {
    const struct {
        std::int32_t kind;
        std::int32_t value;
        std::string text;
    } cases[] = {
        {kLat, Value(45, 15, 250), "45-15.250N"},
        {kLat, -Value(45, 15, 250), "45-15.250S"},
        {kLon, -Value(122, 35, 123), "122-35.123W"},
        {kLat, 0, "0-00.000N"},
        {kLon, 0, "0-00.000E"},
        {kLat, 1, "0-00.001N"},
        {kLat, 5399998, "89-59.998N"},
        {kLat, 5399999, "  ** Invalid **      Lat"},
        {kLat, -5399999, "  ** Invalid **      Lat"},
        {kLon, 10799999, "  ** Invalid **      Lon"},
        {kLon, -10799999, "  ** Invalid **      Lon"},
        {kLon, 5399999, "89-59.999E"},  // the latitude sentinel means nothing to a longitude
        {kLon, Value(200, 0, 0), "200-00.000E"},
        {kLon, std::numeric_limits<std::int32_t>::max(), "35791-23.647E"},
        {kLon, -std::numeric_limits<std::int32_t>::max(), "35791-23.647W"},
    };
    // The largest value shows that a longitude has no upper limit here: 2147483647 is 2147483
    // minutes and 647 thousandths, and 2147483 minutes are 35791 degrees and 23 minutes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CCoordinate coordinate(c.kind, c.value);
        EXPECT_EQ(coordinate.GetSignedValue(), c.value);
        EXPECT_EQ(coordinate.Format(), c.text);
    }
}

TEST(CCoordinate, SetStoresSignMagnitudeAndLetter) {
    ExpectFields(CCoordinate(kLat, -Value(45, 30, 0)), kLat, -1, Value(45, 30, 0), 'S');
    ExpectFields(CCoordinate(kLon, -7), kLon, -1, 7, 'W');
    ExpectFields(CCoordinate(kLon, 7), kLon, 1, 7, 'E');
    ExpectFields(CCoordinate(kLat, 0), kLat, 1, 0, 'N');
}

TEST(CCoordinate, SetRefusesWhatHasNoValueAndKeepsThePrevious) {
    const struct {
        std::int32_t kind;
        std::int32_t value;
    } cases[] = {
        {kLat, 5400000},
        {kLat, -5400000},
        {kLat, std::numeric_limits<std::int32_t>::max()},
        {kLat, std::numeric_limits<std::int32_t>::min()},
        // Its magnitude has no 32-bit form.
        {kLon, std::numeric_limits<std::int32_t>::min()},
    };
    // A latitude is refused from 90 degrees on, which is 90 * 60 * 1000 = 5400000. The smallest
    // 32-bit number is refused for a longitude too, as 2147483648 does not fit.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // A negative start gives the letter S or W, so a refused positive value that still changed
        // the letter would show.
        CCoordinate coordinate(c.kind, -1234);
        EXPECT_FALSE(coordinate.Set(c.value));
        EXPECT_EQ(coordinate.GetSignedValue(), -1234);
        EXPECT_EQ(coordinate.GetHemisphere(), c.kind == kLat ? 'S' : 'W');
    }
}

// The third field is read as a decimal fraction of a minute, filled up or cut to three digits: "5"
// gives 500, "25" gives 250 and "1234" gives 123. An empty field counts as zero, so "45--30N" has
// no minutes and 300 thousandths.
TEST(CCoordinate, ParseReadsTheTextForms) {
    const struct {
        std::string text;
        std::int32_t kind;
        std::int32_t value;
        char hemisphere;
    } cases[] = {
        {"45-15.250N", kLat, Value(45, 15, 250), 'N'},
        {"45-15.25n", kLat, Value(45, 15, 250), 'N'},
        {"45-15-250N", kLat, Value(45, 15, 250), 'N'},
        {"45 15 250N", kLat, Value(45, 15, 250), 'N'},
        {"45.15 250N", kLat, Value(45, 15, 250), 'N'},
        {"122 35 123W", kLon, -Value(122, 35, 123), 'W'},
        {"45N", kLat, Value(45, 0, 0), 'N'},
        {"45 N", kLat, Value(45, 0, 0), 'N'},
        {"45-15N", kLat, Value(45, 15, 0), 'N'},
        {"45-30S", kLat, -Value(45, 30, 0), 'S'},
        {"-45N", kLat, Value(0, 45, 0), 'N'},  // the hyphen separates, it does not negate
        {"45--30N", kLat, Value(45, 0, 300), 'N'},
        {"45-30.1234N", kLat, Value(45, 30, 123), 'N'},
        {"45-30.5N", kLat, Value(45, 30, 500), 'N'},
        {"45-30.N", kLat, Value(45, 30, 0), 'N'},
        {"45-15.250N-", kLat, Value(45, 15, 250), 'N'},
        {"45-15.250nNn", kLat, Value(45, 15, 250), 'N'},
        {" \t45-15.250e \r\n", kLon, Value(45, 15, 250), 'E'},
        {"+45-+15.+25N", kLat, Value(45, 15, 25), 'N'},  // the sign takes a digit place
        {"45x-15N", kLat, Value(45, 15, 0), 'N'},        // digits up to the first other character
        {"0-00.000S", kLat, 0, 'S'},
        {"N", kLat, 0, 'N'},  // a letter alone reads as 0 degrees
        {"89-59.999N", kLat, 5399999, 'N'},
        {"179-59.999E", kLon, 10799999, 'E'},
        {"179-59.999W", kLon, -10799999, 'W'},
        {"  ** Invalid **      Lat", kLat, 5399999, 'N'},
        {"  ** Invalid **      Lon", kLon, 10799999, 'E'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts as a latitude so that the longitude rows prove that Parse sets the kind as well
        // as the value.
        CCoordinate coordinate(kLat, 1);
        ASSERT_TRUE(coordinate.Parse(c.text));
        EXPECT_EQ(coordinate.GetKind(), c.kind);
        EXPECT_EQ(coordinate.GetSignedValue(), c.value);
        // Checked separately because the value cannot show it: "0-00.000S" reads as 0 yet keeps
        // its S, whereas a coordinate set to 0 gets N.
        EXPECT_EQ(coordinate.GetHemisphere(), c.hemisphere);
    }
}

// Covers degrees at the limit, 60 minutes, a missing or unknown letter, too many fields, numbers
// too long for the type, and near misses of the "Invalid" texts, which must match to the space and
// the case. A space before the letter is accepted after the degrees alone, as in "45 N", but not
// after a third field.
TEST(CCoordinate, ParseFailureChangesNothing) {
    for (const std::string text : {
             "90-00.000N",
             "45-60.000N",
             "180-00.000E",
             "90S",
             "45-30.000",
             "45-30.000X",
             "N45-30.000",
             "45-30.000 N",
             "45--",
             "45-30-",
             "",
             "   ",
             "-",
             "1-2-3-4N",
             "99999999999N",
             "45-99999999999999999999999N",
             "99999999999999999999999999999E",
             "  ** Invalid **       Lat",
             " ** Invalid **      Lat",
             "  ** invalid **      lat",
             "  ** Invalid **      Lon ",
         }) {
        // The quotes make empty and blank inputs visible in a failure message.
        SCOPED_TRACE("'" + text + "'");
        CCoordinate coordinate(kLon, -Value(12, 34, 567));
        EXPECT_FALSE(coordinate.Parse(text));
        ExpectFields(coordinate, kLon, -1, Value(12, 34, 567), 'W');
    }
}

TEST(CCoordinate, TextOfEveryTakenValueParsesBack) {
    const auto check = [](std::int32_t kind, std::int32_t value, std::int32_t expected) {
        const CCoordinate written(kind, value);
        // Begins with the opposite kind, so the kind found afterwards can only come from the text.
        CCoordinate read(kind == kLat ? kLon : kLat, 0);
        ASSERT_TRUE(read.Parse(written.Format())) << written.Format();
        EXPECT_EQ(read.GetKind(), kind) << written.Format();
        EXPECT_EQ(read.GetSignedValue(), expected) << written.Format();
    };
    // The steps of 997 and 1999 vary all the digits while keeping the loops short. Neither loop
    // lands on its upper bound: the latitude sweep ends at 5399506.
    for (std::int32_t value = -5399998; value <= 5399998; value += 997) check(kLat, value, value);
    for (std::int32_t value = -10799998; value <= 10799998; value += 1999)
        check(kLon, value, value);
    // Adds the ends of the range and the values around zero, which the sweep steps over.
    for (std::int32_t value : {-5399998, -1, 0, 1, 5399998}) check(kLat, value, value);
    for (std::int32_t value : {-10799998, 10799998}) check(kLon, value, value);
    // The sentinel texts carry no sign.
    check(kLat, -5399999, 5399999);
    // Both signs print the same text, so the negative value comes back positive.
    check(kLon, -10799999, 10799999);
}

// Set takes longitudes that Parse refuses: 180 degrees is 10800000, one more than the largest
// value that can be read, so "180-00.000E" is written but not accepted back.
TEST(CCoordinate, TextOfALongitudeOfHalfACircleOrMoreDoesNotParse) {
    for (std::int32_t value : {Value(180, 0, 0), -Value(180, 0, 0), Value(200, 0, 0)}) {
        CCoordinate read(kLon, 0);
        EXPECT_FALSE(read.Parse(CCoordinate(kLon, value).Format())) << value;
    }
}

}  // namespace
