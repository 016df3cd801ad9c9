/*
 * Checks how the text of a payload box is read: what text is kept, whether the text was scanned,
 * which time and number were found, and the bytes, if there are any. The first test runs
 * ReadPayloadText over a table of whole texts. The second runs StripHexPrefix by itself, because
 * the accepted prefix case is an argument there.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "intake/PayloadText.h"
#include "tests/decode/PayloadLiteral.h"

namespace {

// Letters in mixed case on purpose: the tests expect the text back exactly as it was given, so a
// reader that changed the case would fail even with the right bytes.
const std::string kDigits = "113C7bde2D41c87A2a";
const Payload kBytes = PayloadFrom("11 3C 7B DE 2D 41 C8 7A 2A");

std::string Notification(const std::string& payloadValue) {
    return "ESN: 300234010753370\r\nUnix Time: 90\r\nPayload: " + payloadValue + "\r\n";
}

// Unix time 90 is one minute and thirty seconds after the epoch, hence 00:01:30.
const char* const kTime = "Thu Jan 01 00:01:30 1970 - (90)";
const char* const kEsn = "300234010753370";

// Only the two eighteen-character texts expect scanned to be false; even the empty text expects
// true. In the last row the eight characters of "Payload:" give the four bytes 9A 35 8A F3, and
// "123456789A" gives the other five.
TEST(ReadPayloadText, FollowsTheBoxRulesInOrder) {
    const struct {
        const char* name;
        std::string text;
        std::string payloadText;
        bool scanned;
        std::string timeText;
        std::string esnText;
        std::optional<Payload> payload;
    } cases[] = {
        {"eighteen digits", kDigits, kDigits, false, "", "", kBytes},
        {"empty", "", "", true, "", "", std::nullopt},
        {"seventeen digits", kDigits.substr(1), kDigits.substr(1), true, "", "", std::nullopt},
        {"nineteen digits", kDigits + "0", kDigits + "0", true, "", "", std::nullopt},
        {"lower-case prefix", "0x" + kDigits, kDigits, true, "", "", kBytes},
        {"upper-case prefix", "0X" + kDigits, "0X" + kDigits, true, "", "", std::nullopt},
        {"prefix on nineteen", "0x" + kDigits + "0", "0x" + kDigits + "0", true, "", "", std::nullopt},
        {"notification", Notification(kDigits), kDigits, true, kTime, kEsn, kBytes},
        {"notification, lower-case prefix", Notification("0x" + kDigits), kDigits, true, kTime, kEsn, kBytes},
        // Taken as the value, yet not converted: the box shows it as it came.
        {"notification, upper-case prefix", Notification("0X" + kDigits), "0X" + kDigits, true, kTime, kEsn,
         std::nullopt},
        {"notification, nineteen digits", Notification(kDigits + "0"), Notification(kDigits + "0"), true, kTime,
         kEsn, std::nullopt},
        // Eighteen characters are digits by definition, label or not.
        {"eighteen with a label", "Payload:123456789A", "Payload:123456789A", false, "", "",
         PayloadFrom("9A 35 8A F3 12 34 56 78 9A")},
    };
    // EXPECT lets the loop go on after a mismatch, and the trace names the row it belongs to.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PayloadTextReading reading = ReadPayloadText(c.text);
        EXPECT_EQ(reading.payloadText, c.payloadText);
        EXPECT_EQ(reading.scanned, c.scanned);
        EXPECT_EQ(reading.timeText, c.timeText);
        EXPECT_EQ(reading.esnText, c.esnText);
        EXPECT_EQ(reading.payload, c.payload);
    }
}

// Text that does not qualify must come back whole. With seventeen digits after "0x" the prefix
// stays, and "0x" alone covers text that ends right after the prefix.
TEST(StripHexPrefix, TakesTheCaseItIsGivenAndOnlyBeforeEighteenCharacters) {
    const struct {
        std::string text;
        HexPrefixCase prefixCase;
        std::string stripped;
    } cases[] = {
        {"0x" + kDigits, HexPrefixCase::LowerOnly, kDigits},
        {"0X" + kDigits, HexPrefixCase::LowerOnly, "0X" + kDigits},
        {"0X" + kDigits, HexPrefixCase::Either, kDigits},
        {"0x" + kDigits, HexPrefixCase::Either, kDigits},
        {"0x" + kDigits.substr(1), HexPrefixCase::Either, "0x" + kDigits.substr(1)},
        {"1x" + kDigits, HexPrefixCase::Either, "1x" + kDigits},
        {"0x", HexPrefixCase::Either, "0x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StripHexPrefix(c.text, c.prefixCase), c.stripped);
    }
}

}  // namespace
