/*
 * Checks how nine payload bytes become Zeb1 message fields, an outcome kind and a group list. A
 * table case writes its payload as hex text, decodes it into fresh fields and compares them with
 * default fields changed by the case's own function, so a field the case does not mention must
 * still hold its default. The remaining tests compare two decodes with each other or call the
 * coordinate scaling directly, once against literal values and once against a second calculation
 * in integers.
 */
#include "decode/Zeb1MessageDecoder.h"

#include <functional>
#include <gtest/gtest.h>

#include "FieldPrinters.h"
#include "PayloadLiteral.h"
#include <ostream>

namespace {

using Groups = GroupList<Zeb1Group>;
constexpr Zeb1Group kPosition = Zeb1Group::Position, kStatus = Zeb1Group::Status,
                    kUserData = Zeb1Group::UserData, kSetup = Zeb1Group::Setup;

struct MessageCase {
    const char* name;
    const char* payload;
    // Equals the low two bits of the first byte: E8 gives 0, FD gives 1 and FF gives 3.
    int kind;
    Groups groups;
    std::function<void(Zeb1MessageFields&)> expect;  // on top of default fields
};

// Cases print as their names, so test output and listings stay readable.
void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

// Zero power and alarm codes in a setup message still decode to texts, so setup cases start from
// these and then override what their payload sets.
void DefaultSetup(Zeb1MessageFields& f) {
    f.m_transmitPower = "Low";
    f.m_alarmCondition = {"Disabled", "Disabled", "Disabled", "Disabled"};
    f.m_alarmMode = {"Disable Fix", "Disable Fix", "Disable Fix", "Disable Fix"};
}

const MessageCase kMessageCases[] = {
    {"NineZeroBytes", "00 00 00 00 00 00 00 00 00", 0, {kPosition, kStatus},
     [](Zeb1MessageFields&) {}},
    {"StatusBits", "E8 35 B8 E4 C0 00 00 55 C0", 0, {kPosition, kStatus},
     [](Zeb1MessageFields& f) {
         // E8 is 11 1010 00 in bits: fail count 3, the missed flags with the first alarm lowest,
         // then kind 0. In 0x55 the even bits are the triggered flags.
         f.m_alarmMissed = {0, 1, 0, 1};
         f.m_gpsFailCount = 3;
         f.m_latitude = Arc(37, 46, 406);
         f.m_longitude = Arc(90, 0, 0, -1);
         f.m_alarmTriggered = {1, 1, 1, 1};
         f.m_fix3D = 1;
     }},
    {"AlarmLevelsAndZone63", "3C 00 00 00 00 00 00 AA 3F", 0, {kPosition, kStatus},
     [](Zeb1MessageFields& f) {
         // 0xAA sets the odd bits, which are the level flags, and 0x3F fills the six zone bits.
         f.m_alarmMissed = {1, 1, 1, 1};
         f.m_alarmLevel = {1, 1, 1, 1};
         f.m_geoFenceZone = 63;
     }},
    {"PositionWithUserDataHigh", "FD 40 00 00 40 00 00 12 34", 1, {kPosition, kUserData},
     [](Zeb1MessageFields& f) {
         // The six bits above the kind lead the user data: FD gives 3f, and the last two bytes
         // follow.
         f.m_latitude = Arc(45, 0, 0);
         f.m_longitude = Arc(90, 0, 0);
         f.m_userData = "0x3f1234";
     }},
    {"PositionWithUserDataLow", "01 00 00 00 00 00 00 12 34", 1, {kPosition, kUserData},
     [](Zeb1MessageFields& f) { f.m_userData = "0x001234"; }},
    {"UserData", "02 01 23 45 67 89 AB CD EF", 2, {kUserData},
     [](Zeb1MessageFields& f) { f.m_userData = "0x000123456789abcdef"; }},
    {"SetupAlarmTexts", "03 00 00 00 00 E4 1B 00 00", 3, {kSetup},
     [](Zeb1MessageFields& f) {
         // Two-bit codes with the first alarm lowest: E4 reads 0, 1, 2, 3 and 1B reads 3, 2, 1, 0,
         // so each text table is covered in full.
         f.m_transmitPower = "Low";
         f.m_alarmCondition = {"Disabled", "Rising Edge", "Any Edge", "Falling Edge"};
         f.m_alarmMode = {"Enable Fix", "Override @ 24 Hrs", "Override @ 12 Hrs", "Disable Fix"};
     }},
    {"SetupIntervalsAreNotCompared", "03 70 FF FF 01 00 00 FE 07", 3, {kSetup},
     [](Zeb1MessageFields& f) {
         // Interval bytes count in steps of five: FF gives 1275 and 01 gives 5. The 0x70 in byte 1
         // sets bits that change no field.
         DefaultSetup(f);
         f.m_transmitCount = 255;
         f.m_minInterval = 1275;
         f.m_maxInterval = 5;
         f.m_geoFenceZones = 254;
         f.m_rasZones = 7;
     }},
    {"SetupAllChannelsHighPower", "FF 8F 00 00 00 00 00 00 00", 3, {kSetup},
     [](Zeb1MessageFields& f) {
         // 0x8F sets the four channel flags in its low half and the power in its top bit.
         DefaultSetup(f);
         f.m_rfChannel = {1, 1, 1, 1};
         f.m_transmitPower = "High";
     }},
};

class Zeb1MessageDecoderTest : public testing::TestWithParam<MessageCase> {};

TEST_P(Zeb1MessageDecoderTest, DecodesFieldsAndGroups) {
    const MessageCase& c = GetParam();
    Zeb1MessageFields fields;
    const Zeb1Outcome outcome = Zeb1MessageDecoder::Decode(PayloadFrom(c.payload), fields);

    Zeb1MessageFields expected;
    c.expect(expected);
    EXPECT_EQ(fields, expected);
    EXPECT_EQ(outcome.kind, c.kind);
    EXPECT_EQ(outcome.groups, c.groups);
}

INSTANTIATE_TEST_SUITE_P(Messages, Zeb1MessageDecoderTest, testing::ValuesIn(kMessageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The Messages prefix gives the parameterized suite a different full name, so a plain TEST can
// share the suite name here. 03 and FF differ only above the two kind bits.
TEST(Zeb1MessageDecoderTest, SetupIgnoresUpperBitsOfByteZero) {
    Zeb1MessageFields plain, withBits;
    Zeb1MessageDecoder::Decode(PayloadFrom("03 8F 12 34 56 E4 1B 9A BC"), plain);
    Zeb1MessageDecoder::Decode(PayloadFrom("FF 8F 12 34 56 E4 1B 9A BC"), withBits);
    EXPECT_EQ(plain, withBits);
}

struct ScaleCase {
    std::int32_t raw;
    std::int32_t latitude;
    std::int32_t longitude;
};

TEST(Zeb1MessageDecoderTest, ScaleCoordinateTruncatesMagnitudeThenSigns) {
    // 0x7FFFFF as a latitude is 5399999.36 and loses its fraction. 0x800000 still counts as plus
    // the full scale; above it the magnitude is 0x1000000 minus raw. So 0xFFFFFF has magnitude 1,
    // which is 0.64 thousandths of latitude, cut to 0, and 1.29 of longitude, cut to 1 and then
    // negated.
    const ScaleCase cases[] = {
        {0x000000, 0, 0},
        {0x000001, 0, 1},
        {0x35B8E4, Arc(37, 46, 406), Arc(75, 32, 813)},
        {0x400000, Arc(45, 0, 0), Arc(90, 0, 0)},
        {0x7FFFFF, 5399999, Arc(179, 59, 998)},
        {0x800000, 5400000, Arc(180, 0, 0)},
        {0x800001, -5399999, Arc(179, 59, 998, -1)},
        {0xC00000, Arc(45, 0, 0, -1), Arc(90, 0, 0, -1)},
        {0xFFFFFF, 0, -1},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(Zeb1MessageDecoder::ScaleCoordinate(c.raw, 90.0), c.latitude);
        EXPECT_EQ(Zeb1MessageDecoder::ScaleCoordinate(c.raw, 180.0), c.longitude);
    }
}

TEST(Zeb1MessageDecoderTest, ScaleCoordinateMatchesFloorOfExactDegreesEverywhere) {
    // Every intermediate value of a 24-bit field is exact in double precision,
    // so the result must equal the truncated exact magnitude with the sign after.
    for (std::int32_t raw = 0; raw < (1 << 24); raw += 997) {
        // The 64-bit type matters: units * scale * 60000 reaches about 9 * 10^13. The step of 997
        // samples some 16800 raw values with varying low bits.
        for (std::int64_t scale : {90, 180}) {
            const bool negative = raw > (1 << 23);
            const std::int64_t units = negative ? (1 << 24) - raw : raw;
            const auto magnitude = static_cast<std::int32_t>(units * scale * 60000 / (1 << 23));
            ASSERT_EQ(Zeb1MessageDecoder::ScaleCoordinate(raw, static_cast<double>(scale)),
                      negative ? -magnitude : magnitude)
                << "raw " << raw << " scale " << scale;
        }
    }
}

}  // namespace
