/*
 * Checks how the time, serial number and payload are picked out of a notification's text. The
 * label search and the time format are tested alone first, then together through
 * ScanNotificationText. A value that is missing or empty gives an empty text, but the serial
 * number first falls back to the IMEI.
 */
#include <gtest/gtest.h>

#include <string>

#include "intake/NotificationText.h"

namespace {

// The value ends at the first CR or LF. A label must match in letter case but may stand inside a
// word, and an empty first value is final: the search does not go on to a later one.
TEST(FindLabelValue, TakesTheTrimmedRestOfTheLineAfterTheFirstOccurrence) {
    const struct {
        std::string text;
        std::string label;
        std::string value;
    } cases[] = {
        {"ESN: 300234010123450\nIMEI: 99\n", "ESN:", "300234010123450"},
        {"ESN:\t 3002 \r\nnext line", "ESN:", "3002"},
        {"ESN: 3002\rnext line", "ESN:", "3002"},
        {"ESN: 3002", "ESN:", "3002"},  // to the end of the text
        {"ESN: first\nESN: second", "ESN:", "first"},
        {"XESN: inside a word", "ESN:", "inside a word"},
        {"esn: lower case", "ESN:", ""},
        {"no label here", "ESN:", ""},
        {"ESN:", "ESN:", ""},
        {"ESN:   \nESN: later", "ESN:", ""},  // only the first occurrence counts
        {"a ESN: b \v\f", "ESN:", "b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FindLabelValue(c.text, c.label), c.value);
    }
}

// The leading digits are read as seconds since 1970 and the rest is ignored, so 90 UTC gives
// 00:01:30. Text that does not begin with a digit, -5 included, counts as 0. Leading zeros do not
// make a number too large.
TEST(FormatTimeText, WritesTheUtcDateAndTheValueAsFound) {
    const struct {
        std::string value;
        std::string text;
    } cases[] = {
        {"0", "Thu Jan 01 00:00:00 1970 - (0)"},
        {"90", "Thu Jan 01 00:01:30 1970 - (90)"},
        {"2147483647", "Tue Jan 19 03:14:07 2038 - (2147483647)"},
        {"2147483648", "Tue Jan 19 03:14:08 2038 - (2147483648)"},
        {"951782400", "Tue Feb 29 00:00:00 2000 - (951782400)"},
        {"4102444800", "Fri Jan 01 00:00:00 2100 - (4102444800)"},
        {"253402300799", "Fri Dec 31 23:59:59 9999 - (253402300799)"},
        {"abc", "Thu Jan 01 00:00:00 1970 - (abc)"},
        {"90 UTC", "Thu Jan 01 00:01:30 1970 - (90 UTC)"},
        {"-5", "Thu Jan 01 00:00:00 1970 - (-5)"},
        {"00000000000000000000090", "Thu Jan 01 00:01:30 1970 - (00000000000000000000090)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatTimeText(c.value), c.text);
    }
}

// 253402300800 is one second past the end of the year 9999. The last value does not fit in 64 bits
// and must neither wrap nor be shortened in the message.
TEST(FormatTimeText, SaysOutOfRangePastTheLastFourDigitYear) {
    for (const std::string value :
         {"253402300800", "999999999999", "1000000000000", "99999999999999999999999999999 s"}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(FormatTimeText(value), "Out of range - (" + value + ")");
    }
}

// The IMEI stands before the ESN and differs from it, so the scan test shows that the ESN wins by
// label and not by position.
constexpr const char* kNotification =
    "From: sbdservice\r\n"
    "MOMSN: 1234\r\n"
    "Unix Time: 1700000000\r\n"
    "IMEI: 300234010999999\r\n"
    "ESN: 300234010123450\r\n"
    "Payload: 0123456789abcdef01\r\n";

TEST(ScanNotificationText, PicksTimeSerialNumberAndPayload) {
    const NotificationTexts texts = ScanNotificationText(kNotification);
    EXPECT_EQ(texts.timeText, "Tue Nov 14 22:13:20 2023 - (1700000000)");
    EXPECT_EQ(texts.esnText, "300234010123450");
    EXPECT_EQ(texts.payloadText, "0123456789abcdef01");
}

TEST(ScanNotificationText, FallsBackToImeiOnlyWhenEsnIsMissingOrEmpty) {
    EXPECT_EQ(ScanNotificationText("IMEI: 42\nESN: 7\n").esnText, "7");
    EXPECT_EQ(ScanNotificationText("ESN:   \nIMEI: 42\n").esnText, "42");
    EXPECT_EQ(ScanNotificationText("IMEI: 42\n").esnText, "42");
    EXPECT_EQ(ScanNotificationText("esn: 7\n").esnText, "");
}

// An empty time is not formatted; as a value without digits it would otherwise appear as the first
// second of 1970.
TEST(ScanNotificationText, EmptyValuesGiveEmptyTexts) {
    const NotificationTexts texts = ScanNotificationText("Unix Time:    \nESN:\nPayload: \n");
    EXPECT_EQ(texts.timeText, "");
    EXPECT_EQ(texts.esnText, "");
    EXPECT_EQ(texts.payloadText, "");
    EXPECT_EQ(ScanNotificationText("").timeText, "");
}

// Eighteen characters are the bare digits, and twenty leave room for a two-character prefix, which
// stays in the text. HexTextToPayload takes eighteen, so the prefix has to come off before
// conversion.
TEST(ScanNotificationText, ReplacesThePayloadOnlyWithEighteenOrTwentyCharacters) {
    const struct {
        std::string value;
        std::string replacement;
    } cases[] = {
        {"0123456789abcdef01", "0123456789abcdef01"},
        {"0x0123456789abcdef01", "0x0123456789abcdef01"},
        {"0X0123456789abcdef01", "0X0123456789abcdef01"},  // the prefix is checked later
        {"zzzzzzzzzzzzzzzzzz", "zzzzzzzzzzzzzzzzzz"},      // nor are the characters
        {"0123456789abcdef012", ""},
        {"0123456789abcdef0", ""},
        {"0x0123456789abcdef012", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ScanNotificationText("Payload: " + c.value + "\r\nESN: 1").payloadText,
                  c.replacement);
    }
}

}  // namespace
