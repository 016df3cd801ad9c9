// Rules that the resetting decoders share: each decode depends on the payload
// (and the ZEB-3 bias) alone, so nothing of an earlier message survives.
#include <gtest/gtest.h>

#include "FieldPrinters.h"
#include "PayloadLiteral.h"
#include "decode/Zeb1MessageDecoder.h"
#include "decode/Zeb3ReportDecoder.h"

namespace {

const char* const kPayloads[] = {
    "11 3C 7B DE 2D 41 C8 7A 2A",  // ZEB-3 position, ZEB-1 position with user data
    "10 00 00 03 FF FF 0F FF 00",  // BIT with battery life, ZEB-1 position with status
    "12 03 12 34 56 78 9A BC DE",  // C&C confirmation, ZEB-1 user data
    "14 34 12 70 2D 34 0E 04 3C",  // beacon, ZEB-1 position with status
    "9E 3C 7B DE AD 41 C8 7A 2A",  // combined, ZEB-1 user data
    "0E FF FF FF FF FF FF FF FF",  // no report, ZEB-1 user data
    "FF FF FF FF FF FF FF FF FF",  // no report, ZEB-1 setup
};

struct Zeb3Decoding {
    using Fields = Zeb3ReportFields;
    static void Decode(const Payload& payload, Fields& fields) {
        Zeb3ReportDecoder::Decode(payload, fields);
    }
};

struct Zeb1Decoding {
    using Fields = Zeb1MessageFields;
    static void Decode(const Payload& payload, Fields& fields) {
        Zeb1MessageDecoder::Decode(payload, fields);
    }
};

template <typename Decoding>
class ResettingDecoderTest : public testing::Test {};

using Decodings = testing::Types<Zeb3Decoding, Zeb1Decoding>;
TYPED_TEST_SUITE(ResettingDecoderTest, Decodings);

TYPED_TEST(ResettingDecoderTest, EveryDecodeStartsFromClearedFields) {
    for (const char* earlier : kPayloads) {
        for (const char* later : kPayloads) {
            SCOPED_TRACE(std::string(earlier) + " then " + later);
            typename TypeParam::Fields fresh, reused;
            TypeParam::Decode(PayloadFrom(later), fresh);
            TypeParam::Decode(PayloadFrom(earlier), reused);
            TypeParam::Decode(PayloadFrom(later), reused);
            EXPECT_EQ(reused, fresh);
        }
    }
}

TEST(Zeb3ReportBiasTest, BiasSurvivesEveryDecode) {
    Zeb3ReportFields fields;
    fields.m_biasLatitude = 60000;
    fields.m_biasLongitude = -60000;
    for (const char* payload : kPayloads) {
        Zeb3ReportDecoder::Decode(PayloadFrom(payload), fields);
        EXPECT_EQ(fields.m_biasLatitude, 60000) << payload;
        EXPECT_EQ(fields.m_biasLongitude, -60000) << payload;
    }
}

}  // namespace
