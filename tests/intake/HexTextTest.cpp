/*
 * Checks the conversion of eighteen characters into a nine-byte payload. The conversion tests the
 * length but not the characters, so text that is not hexadecimal gives bytes too; IsHexDigits is
 * the separate check for that.
 */
#include <gtest/gtest.h>

#include <string>

#include "intake/HexText.h"

namespace {

// Characters other than 0 to 9 count as their lower-case code less 87, modulo 256: 'g' is 103 - 87
// = 16, and a space is 32 - 87 = -55, which wraps to 201.
TEST(HexText, DigitValueFollowsTheArithmeticForEveryCharacter) {
    const struct {
        char ch;
        int value;
    } cases[] = {{'0', 0},  {'9', 9},  {'a', 10},  {'f', 15},   {'A', 10},    {'F', 15},
                 {'g', 16}, {'Z', 35}, {' ', 201}, {'\0', 169}, {'\xff', 168}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c.ch)));
        EXPECT_EQ(HexDigitValue(c.ch), c.value);
    }
}

// The first digit moves up four bits and the second is combined by OR, not added: for ZZ, 35 * 16
// = 560, and 560 OR 35 is 563, whose low eight bits are 51.
TEST(HexText, PairToByteKeepsTheLowEightBits) {
    const struct {
        const char* pair;
        int value;
    } cases[] = {{"0A", 10}, {"fF", 255}, {"00", 0}, {"1g", 16},
                 {"g1", 1},  {" 1", 145}, {"ZZ", 51}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pair);
        EXPECT_EQ(HexPairToByte(c.pair[0], c.pair[1]), c.value);
    }
}

TEST(HexText, EighteenCharactersGiveTheBytesInOrder) {
    const auto payload = HexTextToPayload("0123456789abcDEFff");
    ASSERT_TRUE(payload);
    EXPECT_EQ(*payload, (Payload{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0xFF}));
}

TEST(HexText, EighteenCharactersAreConvertedEvenWhenNotHexadecimal) {
    // Holds a label, yet is taken as digits by the same arithmetic.
    const auto payload = HexTextToPayload("Payload:0123456789");
    ASSERT_TRUE(payload);
    EXPECT_EQ(*payload,
              (Payload{HexPairToByte('P', 'a'), HexPairToByte('y', 'l'), HexPairToByte('o', 'a'),
                       HexPairToByte('d', ':'), 0x01, 0x23, 0x45, 0x67, 0x89}));
}

TEST(HexText, OtherLengthsAreNotConverted) {
    for (const std::string text :
         {"", "0123456789abcdef0", "0123456789abcdef012", "0x0123456789abcdef01"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(HexTextToPayload(text));
    }
}

TEST(HexText, RecognisesHexadecimalDigits) {
    for (char ch : std::string("0123456789abcdefABCDEF")) EXPECT_TRUE(IsHexDigit(ch)) << ch;
    // The length 11 brings the NUL into the string. The slash, colon, at sign and backquote are
    // direct neighbours of the digit and letter ranges.
    for (char ch : std::string("gGzZ x:/@`\0", 11)) EXPECT_FALSE(IsHexDigit(ch)) << int(ch);

    EXPECT_TRUE(IsHexDigits("0a"));
    EXPECT_TRUE(IsHexDigits("0123456789abcdefAB"));
    EXPECT_FALSE(IsHexDigits(""));
    EXPECT_FALSE(IsHexDigits("0x0123"));
    EXPECT_FALSE(IsHexDigits("01 23"));
}

}  // namespace
