/*
 * Checks how nine payload bytes become Zeb3 report fields, and which kind, groups and battery
 * arrangement the outcome names. The type in the low five bits of byte 0 selects the kind, and the
 * table holds payloads for each report kind. A bias is placed in the fields before decoding and
 * must still be there afterwards, while the rest of the fields are compared with cleared ones
 * changed by the case's function. Separate tests cover types that are no report, the mapping from
 * type to kind, and the assembly of a coordinate from its parts.
 */
#include "decode/Zeb3ReportDecoder.h"

#include <functional>
#include <gtest/gtest.h>

#include "FieldPrinters.h"
#include "PayloadLiteral.h"
#include <ostream>

namespace {

using Groups = GroupList<Zeb3Group>;

// 2730123 thousandths; the west longitude below is -7335456.
constexpr std::int32_t kRawLatitude = Arc(45, 30, 123);
constexpr std::int32_t kRawLongitude = Arc(122, 15, 456, -1);

struct ReportCase {
    const char* name;
    const char* payload;
    // Subtracted from the raw latitude to get the adjusted one. It is an input that lives among
    // the output fields, in thousandths of a minute, so 60000 is one degree.
    std::int32_t biasLatitude;
    Zeb3Kind kind;
    Groups groups;
    BatteryArrangement battery;
    // Sets the expected values on top of cleared fields that carry the bias.
    std::function<void(Zeb3ReportFields&)> expect;
};

// Cases print as their names, so test output and listings stay readable.
void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

// Holds what the position report and the combined reports built from the same bytes have in
// common. Trigger and satellite count are left out because the combined cases expect them at their
// cleared values.
void PositionOfFirstExample(Zeb3ReportFields& f) {
    f.m_rawLatitude = kRawLatitude;
    f.m_rawLongitude = kRawLongitude;
    f.m_valid = 1;
    f.m_motionDetected = 1;
}

// The whole of the position report 11 3C 7B DE 2D 41 C8 7A 2A without a bias.
void FirstPositionReport(Zeb3ReportFields& f) {
    // Byte by byte: 2D is 45 degrees, the low six bits of DE are 30 minutes and 7B is 123
    // thousandths. For the longitude, 7A is 122 degrees, 3C shifted right by two is 15 minutes,
    // and the low bits of 41 with C8 make 0x1C8, or 456. Bits 1 to 3 of 2A hold satellite code 5,
    // and the count is two more.
    PositionOfFirstExample(f);
    f.m_adjustedLatitude = kRawLatitude;
    f.m_adjustedLongitude = kRawLongitude;
    f.m_trigger1 = 1;
    f.m_satelliteCount = 7;
}

const ReportCase kReportCases[] = {
    {"PositionValid", "11 3C 7B DE 2D 41 C8 7A 2A", 0, Zeb3Kind::Position, {Zeb3Group::Position},
     BatteryArrangement::Unchanged,
     FirstPositionReport},
    {"PositionNotValidGetsSentinels", "11 3C 7B 5E 2D 41 C8 7A 2A", 0, Zeb3Kind::Position,
     {Zeb3Group::Position}, BatteryArrangement::Unchanged,
     [](Zeb3ReportFields& f) {
         // 5E is DE without its top bit, the valid flag. The raw position is still stored, but the
         // adjusted one becomes 89 degrees 59.999 minutes and 179 degrees 59.999 minutes.
         FirstPositionReport(f);
         f.m_valid = 0;
         f.m_adjustedLatitude = 5399999;
         f.m_adjustedLongitude = 10799999;
     }},
    {"PositionMinusOneDegreeBias", "11 3C 7B DE 2D 41 C8 7A 2A", 60000, Zeb3Kind::Position,
     {Zeb3Group::Position}, BatteryArrangement::Unchanged,
     [](Zeb3ReportFields& f) {
         // 2730123 - 60000 = 2670123, one degree further south.
         FirstPositionReport(f);
         f.m_adjustedLatitude = Arc(44, 30, 123);
     }},
    {"BiasBeyondRawTurnsSouth", "11 3C 7B DE 2D 41 C8 7A 2A", Arc(50, 0, 0), Zeb3Kind::Position,
     {Zeb3Group::Position}, BatteryArrangement::Unchanged,
     [](Zeb3ReportFields& f) {
         // 2730123 - 3000000 = -269877, which is 4 degrees 29.877 minutes south: the subtraction
         // runs through zero and borrows from the minutes.
         FirstPositionReport(f);
         f.m_adjustedLatitude = Arc(4, 29, 877, -1);
     }},
    {"SouthSignWithZeroMagnitudeIsZero", "11 00 00 00 00 00 00 00 01", 0, Zeb3Kind::Position,
     {Zeb3Group::Position}, BatteryArrangement::Unchanged,
     [](Zeb3ReportFields& f) {
         // The raw latitude is not set here because a negated integer zero is still zero. The
         // valid bit is clear too, hence the sentinels.
         f.m_adjustedLatitude = 5399999;
         f.m_adjustedLongitude = 10799999;
     }},
    {"SatelliteCodeSevenIsNine", "11 00 00 80 00 00 00 00 0E", 0, Zeb3Kind::Position,
     {Zeb3Group::Position}, BatteryArrangement::Unchanged,
     [](Zeb3ReportFields& f) {
         // 0x0E has code 7 in bits 1 to 3, and 7 + 2 = 9.
         f.m_valid = 1;
         f.m_satelliteCount = 9;
     }},
    {"UncheckedPartsAddIn", "11 00 00 3D 0A 03 FF FF 00", 0, Zeb3Kind::Position,
     {Zeb3Group::Position}, BatteryArrangement::Unchanged,
     [](Zeb3ReportFields& f) {
         // Degrees 10 with minutes 61 read as 11 degrees 1 minute; thousandths run to 1023.
         f.m_rawLatitude = Arc(11, 1, 0);
         // The longitude degrees take a whole byte, so 255 passes, and the thousandths are 3 * 256
         // + 255 = 1023. Nothing is clamped or refused.
         f.m_rawLongitude = Arc(255, 0, 1023);
         f.m_adjustedLatitude = 5399999;
         f.m_adjustedLongitude = 10799999;
     }},
    {"BitWithDischargeRate", "10 A0 C5 00 00 00 00 00 00", 0, Zeb3Kind::Bit, {Zeb3Group::Bit},
     BatteryArrangement::LevelAndRate,
     [](Zeb3ReportFields& f) {
         // A0 is 101 00000: rate 5 in the top three bits and level 0 in the low five. The four set
         // bits of C5 are the four flags.
         f.m_dischargeRate = 5;
         f.m_tamper = f.m_powerOn = f.m_gpsFault = f.m_moteFault = 1;
     }},
    {"BitWithRateIgnoresTransmitBytes", "10 E1 1A 03 FF FF 0F FF FF", 0, Zeb3Kind::Bit,
     {Zeb3Group::Bit}, BatteryArrangement::LevelAndRate,
     [](Zeb3ReportFields& f) {
         // E1 is rate 7 and level 1. With a rate present the later bytes stay unread, although
         // they would give a transmit count and a battery life.
         f.m_batteryLevel = 1;
         f.m_dischargeRate = 7;
         f.m_commanded = f.m_powerFault = f.m_modemFault = 1;
     }},
    {"BitWithTransmitCount", "10 1F 00 00 01 02 00 00 00", 0, Zeb3Kind::Bit, {Zeb3Group::Bit},
     BatteryArrangement::TransmitCount,
     [](Zeb3ReportFields& f) {
         // 1F leaves the rate zero, and the battery life bits are zero too, so the count is
         // reported: 0x0102 is 258.
         f.m_batteryLevel = 31;
         f.m_transmitCount = 258;
     }},
    {"BitWithBatteryLife", "10 00 20 03 FF FF 0F FF 00", 0, Zeb3Kind::Bit, {Zeb3Group::Bit},
     BatteryArrangement::BatteryLife,
     [](Zeb3ReportFields& f) {
         // The count has 18 bits, the low two of byte 3 and then bytes 4 and 5, so its maximum is
         // 262143. Battery life counts quarter days: 0xFFF / 4 = 1023.75, which a double holds
         // exactly.
         f.m_bitScheduled = 1;
         f.m_transmitCount = 262143;
         f.m_batteryLifeDays = 1023.75;
     }},
    {"BatteryLifeIgnoresUpperHalfOfByteSix", "10 00 00 03 FF FF F1 02 00", 0, Zeb3Kind::Bit,
     {Zeb3Group::Bit}, BatteryArrangement::BatteryLife,
     [](Zeb3ReportFields& f) {
         // Only the low half of byte 6 belongs to the battery life: F1 02 reads as 0x102, and 258
         // / 4 = 64.5.
         f.m_transmitCount = 262143;
         f.m_batteryLifeDays = 64.5;
     }},
    {"CcConfirmationThreeDigits", "12 03 12 34 56 78 9A BC DE", 0, Zeb3Kind::CcConfirmation,
     {Zeb3Group::CcConfirmation}, BatteryArrangement::Unchanged,
     [](Zeb3ReportFields& f) { f.m_ccConfirmation = "123"; }},
    {"CcConfirmationCountZeroMeansFourteen", "32 00 12 34 56 78 9A BC DE", 0,
     Zeb3Kind::CcConfirmation, {Zeb3Group::CcConfirmation}, BatteryArrangement::Unchanged,
     [](Zeb3ReportFields& f) {
         // Digits are half bytes added to '0', so A to F come out as the characters from ':' to
         // '?'. Bytes 2 to 8 hold fourteen of them; a count of zero, or one above fourteen as in
         // the next two cases, shows them all. Byte 0 is 32 rather than 12, and the extra bit is
         // the rejection.
         f.m_ccConfirmation = "123456789:;<=>";
         f.m_rejected = 1;
     }},
    {"CcConfirmationCountPastPayloadShowsFourteen", "12 FF 12 34 56 78 9A BC DE", 0,
     Zeb3Kind::CcConfirmation, {Zeb3Group::CcConfirmation}, BatteryArrangement::Unchanged,
     [](Zeb3ReportFields& f) { f.m_ccConfirmation = "123456789:;<=>"; }},
    {"CcConfirmationFifteenDigitsShowsFourteen", "12 0F F0 00 00 00 00 00 0F", 0,
     Zeb3Kind::CcConfirmation, {Zeb3Group::CcConfirmation}, BatteryArrangement::Unchanged,
     [](Zeb3ReportFields& f) { f.m_ccConfirmation = "?000000000000?"; }},
    {"Beacon", "14 34 12 70 2D 34 0E 04 3C", 0, Zeb3Kind::Beacon, {Zeb3Group::Beacon},
     BatteryArrangement::Unchanged,
     [](Zeb3ReportFields& f) {
         // The parts are spread out: hour 34 >> 2 = 13, month 70 >> 4 = 7, minute 2D = 45, year 0E
         // >> 1 = 7, day 04 and second 3C >> 1 = 30. The sequence number joins bytes 2 and 5:
         // 0x1234 is 4660.
         f.m_dateTime = "07/04/07 13:45:30";
         f.m_sequenceNumber = 4660;
     }},
    {"BeaconTakesNumbersAsTheyStand", "14 7C FF F0 3F FF FE 1F 7E", 0, Zeb3Kind::Beacon,
     {Zeb3Group::Beacon}, BatteryArrangement::Unchanged,
     [](Zeb3ReportFields& f) {
         // Each date and time part is at the maximum of its bits and is printed unchecked; two
         // digits are a minimum width, so year 127 takes three.
         f.m_dateTime = "15/31/127 31:63:63";
         f.m_sequenceNumber = 65535;
     }},
    {"CombinedRejected", "9E 3C 7B DE AD 41 C8 7A 2A", 0, Zeb3Kind::Combined,
     {Zeb3Group::Bit, Zeb3Group::Position}, BatteryArrangement::LevelAndRate,
     [](Zeb3ReportFields& f) {
         // AD is 2D with its top bit set. That bit is the rejection here and does not disturb the
         // 45 degrees below it.
         PositionOfFirstExample(f);
         f.m_adjustedLatitude = kRawLatitude;
         f.m_adjustedLongitude = kRawLongitude;
         f.m_powerFault = f.m_tamper = 1;
         f.m_batteryLevel = 16;
         f.m_dischargeRate = 5;
         f.m_rejected = 1;
         // A combined report carries no confirmation digits; its type number in decimal takes
         // their place, here 0x9E & 0x1F = 30.
         f.m_ccConfirmation = "30";
     }},
    {"CombinedTypeFive", "05 3C 7B DE 2D 41 C8 7A 2A", 0, Zeb3Kind::Combined,
     {Zeb3Group::Bit, Zeb3Group::Position}, BatteryArrangement::LevelAndRate,
     [](Zeb3ReportFields& f) {
         // Same bytes as above except for the type and the clear rejection bit, so the position is
         // unchanged and the confirmation reads 5.
         PositionOfFirstExample(f);
         f.m_adjustedLatitude = kRawLatitude;
         f.m_adjustedLongitude = kRawLongitude;
         f.m_batteryLevel = 16;
         f.m_dischargeRate = 5;
         f.m_ccConfirmation.assign(1, '5');
     }},
    {"CombinedNotValidGetsSentinelsAndBiasIgnored", "E0 00 00 00 00 80 00 00 40", 60000,
     Zeb3Kind::Combined, {Zeb3Group::Bit, Zeb3Group::Position}, BatteryArrangement::LevelAndRate,
     [](Zeb3ReportFields& f) {
         // E0 is type 0 with three flag bits above it, which shows that those bits take no part in
         // choosing the kind.
         f.m_bitScheduled = f.m_gpsFault = f.m_powerFault = 1;
         f.m_antennaLost = f.m_trigger1 = 1;
         // The bias of 60000 must not shift the sentinel, or this would be 5339999.
         f.m_adjustedLatitude = 5399999;
         f.m_adjustedLongitude = 10799999;
         f.m_ccConfirmation.assign(1, '0');
     }},
};

class Zeb3ReportDecoderTest : public testing::TestWithParam<ReportCase> {};

TEST_P(Zeb3ReportDecoderTest, DecodesFieldsGroupsAndBattery) {
    const ReportCase& c = GetParam();
    Zeb3ReportFields fields;
    // Has to be set before decoding, which reads it for the adjusted latitude.
    fields.m_biasLatitude = c.biasLatitude;

    const Zeb3Outcome outcome = Zeb3ReportDecoder::Decode(PayloadFrom(c.payload), fields);

    Zeb3ReportFields expected;
    expected.m_biasLatitude = c.biasLatitude;
    c.expect(expected);
    EXPECT_EQ(fields, expected);
    EXPECT_TRUE(outcome.isReport);
    EXPECT_EQ(outcome.kind, c.kind);
    EXPECT_EQ(outcome.groups, c.groups);
    EXPECT_EQ(outcome.battery, c.battery);
}

INSTANTIATE_TEST_SUITE_P(Reports, Zeb3ReportDecoderTest, testing::ValuesIn(kReportCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Zeb3ReportDecoderTest, OtherTypesAreNoReportAndLeaveFieldsClearedAndBiasKept) {
    // The low five bits are types 14, 15, 19, 31, 21 and 29. The last two have upper bits set as
    // well, which must not turn them into a report.
    for (const char* payload : {"0E 3C 7B DE 2D 41 C8 7A 2A", "0F FF FF FF FF FF FF FF FF",
                                "13 FF FF FF FF FF FF FF FF", "1F FF FF FF FF FF FF FF FF",
                                "F5 FF FF FF FF FF FF FF FF", "FD FF FF FF FF FF FF FF FF"}) {
        SCOPED_TRACE(payload);
        Zeb3ReportFields fields;
        fields.m_biasLatitude = 1234;
        fields.m_biasLongitude = -5678;
        // Fills the fields with a real report first; otherwise the comparison below could not tell
        // clearing from leaving alone.
        Zeb3ReportDecoder::Decode(PayloadFrom("11 3C 7B DE 2D 41 C8 7A 2A"), fields);

        const Zeb3Outcome outcome = Zeb3ReportDecoder::Decode(PayloadFrom(payload), fields);

        Zeb3ReportFields expected;
        expected.m_biasLatitude = 1234;
        expected.m_biasLongitude = -5678;
        EXPECT_EQ(fields, expected);
        EXPECT_FALSE(outcome.isReport);
        EXPECT_EQ(outcome.kind, Zeb3Kind::NotAReport);
        EXPECT_TRUE(outcome.groups.empty());
        EXPECT_EQ(outcome.battery, BatteryArrangement::Unchanged);
    }
}

TEST(Zeb3ReportDecoderTest, TypeAloneSelectsTheKind) {
    // Five bits give 32 types, and the loop tries each of them.
    for (int type = 0; type < 32; ++type) {
        SCOPED_TRACE(type);
        // Types 0 to 13 and 30 are combined reports; 16, 17, 18 and 20 are the kinds of their own.
        const bool combined = type <= 13 || type == 30;
        const bool report = combined || type == 16 || type == 17 || type == 18 || type == 20;
        EXPECT_EQ(Zeb3ReportDecoder::KindOfType(type) == Zeb3Kind::Combined, combined);
        EXPECT_EQ(Zeb3ReportDecoder::KindOfType(type) != Zeb3Kind::NotAReport, report);
    }
}

TEST(Zeb3ReportDecoderTest, ComposeCoordinate) {
    // The arguments are sign, degrees, minutes, and the upper and lower part of the thousandths: 1
    // and 200 make 256 + 200 = 456. Minutes above 59 carry into the degrees by plain addition.
    EXPECT_EQ(Zeb3ReportDecoder::ComposeCoordinate(0, 45, 30, 0, 123), Arc(45, 30, 123));
    EXPECT_EQ(Zeb3ReportDecoder::ComposeCoordinate(1, 122, 15, 1, 200), Arc(122, 15, 456, -1));
    EXPECT_EQ(Zeb3ReportDecoder::ComposeCoordinate(0, 10, 61, 0, 0), Arc(11, 1, 0));
    EXPECT_EQ(Zeb3ReportDecoder::ComposeCoordinate(1, 0, 0, 0, 0), 0);
    EXPECT_EQ(Zeb3ReportDecoder::ComposeCoordinate(0, 127, 63, 3, 255), Arc(127, 63, 1023));
}

}  // namespace
