/*
 * Checks how a nine-byte BGAN status payload is decoded into BganStatusFields. Whole structures
 * are compared, so a field that is set by mistake fails as well as a missing one. One payload
 * gives mixed values, two more clear and set the bits outside the type, and the last test pins
 * which first bytes are accepted and that a refused payload leaves the fields alone.
 */
#include "decode/BganStatusDecoder.h"

#include <gtest/gtest.h>

#include "FieldPrinters.h"
#include "PayloadLiteral.h"

namespace {

TEST(BganStatusDecoderTest, DecodesEveryField) {
    BganStatusFields fields;
    ASSERT_TRUE(BganStatusDecoder::Decode(PayloadFrom("2E 2C 7D AB 20 B8 93 05 8C"), fields));

    BganStatusFields expected;
    // By hand: 0x2E >> 5 is 1 and byte 1 is 0x2C, together 0x12C = 300.
    expected.m_armOnTime = 300;
    expected.m_coolerOnTime = 800;
    expected.m_connectionStatus = 2;
    expected.m_signalStrength = 56;
    expected.m_voltage = 12.5;
    expected.m_triggerCount = 5;
    expected.m_downlinkCount = 12;
    expected.m_originatedByBgan = 1;
    expected.m_armFail = 1;
    expected.m_motion = 1;
    expected.m_tamper = 1;
    // Listed from bit 7 down to bit 0: 0x93 is 1001 0011.
    expected.m_audioBits = {1, 0, 0, 1, 0, 0, 1, 1};
    EXPECT_EQ(fields, expected);
}

TEST(BganStatusDecoderTest, AllBitsClearAndAllBitsSet) {
    BganStatusFields fields;
    // A stale value that the decode must overwrite, or the comparison with default fields fails.
    fields.m_armOnTime = 99;
    ASSERT_TRUE(BganStatusDecoder::Decode(PayloadFrom("0E 00 00 00 00 00 00 00 00"), fields));
    EXPECT_EQ(fields, BganStatusFields{});

    ASSERT_TRUE(BganStatusDecoder::Decode(PayloadFrom("EE FF FF FF FF FF FF FF FF"), fields));
    BganStatusFields full;
    // Eleven set bits make 2047, seven make 127, and a full byte of tenths makes 25.5.
    full.m_armOnTime = full.m_coolerOnTime = 2047;
    full.m_connectionStatus = 3;
    full.m_signalStrength = full.m_triggerCount = full.m_downlinkCount = 127;
    full.m_voltage = 25.5;
    full.m_originatedByBgan = full.m_internalSupplyActive = full.m_armFail = 1;
    full.m_antennaLoss = full.m_motion = full.m_tamper = 1;
    full.m_audioBits = {1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(fields, full);
}

TEST(BganStatusDecoderTest, RecognisesTypeFourteenOnlyAndOtherwiseKeepsFields) {
    // The low five bits are 01110 = 14 in all of these; just bits 5-7 differ.
    for (const char* byte0 : {"0E", "2E", "4E", "6E", "8E", "AE", "CE", "EE"}) {
        BganStatusFields fields;
        EXPECT_TRUE(BganStatusDecoder::Decode(PayloadFrom(std::string(byte0) + " 00 00 00 00 00 00 00 00"),
                                              fields))
            << byte0;
    }
    BganStatusFields fields;
    ASSERT_TRUE(BganStatusDecoder::Decode(PayloadFrom("2E 2C 7D AB 20 B8 93 05 8C"), fields));
    const BganStatusFields decoded = fields;
    // 0x1E has the low four bits of 0x0E but also bit 4, so its type is 30; a check of four bits
    // would wrongly accept it.
    for (const char* byte0 : {"0F", "1E", "4F", "10", "00"}) {
        EXPECT_FALSE(BganStatusDecoder::Decode(PayloadFrom(std::string(byte0) + " FF FF FF FF FF FF FF FF"),
                                               fields))
            << byte0;
        EXPECT_EQ(fields, decoded) << byte0;
    }
}

}  // namespace
