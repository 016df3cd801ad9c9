/*
 * Tests the link between a decoded value and the payload bits it is said to come from. The first
 * part compares the text and hex digit highlight of hand-made and looked-up BitSource objects with
 * literals. The second part builds lists of ValueKey, each pairing a bit source with a function
 * that decodes a payload and returns one member as text. BitSourceFlip then inverts the payload
 * bits one at a time and requires a value to change where its source claims the bit, which checks
 * the source tables against the decoders without a second copy of the layout.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PayloadLiteral.h"
#include "decode/BganBitSources.h"
#include "decode/BganStatusDecoder.h"
#include "decode/Zeb1BitSources.h"
#include "decode/Zeb1MessageDecoder.h"
#include "decode/Zeb3BitSources.h"
#include "decode/Zeb3ReportDecoder.h"

namespace {

// --- The text and highlight of bit runs -------------------------------------

struct RunCase {
    // Becomes the end of the test's name, so it must be unique in the table and hold letters,
    // digits or underscores alone, as GoogleTest demands.
    const char* name;
    // Byte, first bit and width, with bit 0 the lowest; left out, the width is one bit.
    BitField run;
    const char* text;
    // Positions in the payload's hex digits, spaces not counted: byte n has its bits 4-7 at digit
    // 2n and its bits 0-3 at 2n + 1.
    std::vector<std::size_t> digits;
};

// Expected results for the payload in the test below. AcrossTheHalves, for example, reads byte 3,
// 0x71: shifted right by 2 and cut to five bits it is 0x1C, and as bits 2-6 touch both halves,
// digits 6 and 7 light up. A single bit is written as plain 0 or 1, a wider run as two hex digits.
const RunCase kRunCases[] = {
    {"FiveLowBits", {1, 0, 5}, "Byte 1, bits 0-4: 0x1F", {2, 3}},
    {"HighBit", {2, 7}, "Byte 2, bit 7: 1", {4}},
    {"LowBitClear", {0, 0}, "Byte 0, bit 0: 0", {1}},
    {"WholeByte", {8, 0, 8}, "Byte 8, bits 0-7: 0xAB", {16, 17}},
    {"AcrossTheHalves", {3, 2, 5}, "Byte 3, bits 2-6: 0x1C", {6, 7}},
    {"HighHalf", {4, 4, 4}, "Byte 4, bits 4-7: 0x0F", {8}},
};

// GoogleTest finds this by argument type and prints the name in place of the structure's raw
// bytes.
void PrintTo(const RunCase& c, std::ostream* out) { *out << c.name; }

class BitSourceRun : public testing::TestWithParam<RunCase> {};

TEST_P(BitSourceRun, DescribesAndHighlights) {
    const RunCase& c = GetParam();
    const Payload payload = PayloadFrom("FE 1F 80 71 F0 00 00 00 AB");
    const BitSource source{c.run};
    EXPECT_EQ(source.Describe(payload), c.text);
    std::bitset<BitSource::kHexDigitCount> expected;
    for (std::size_t digit : c.digits) expected.set(digit);
    // Comparing the whole set also catches digits that are lit without belonging to the run.
    EXPECT_EQ(source.HexDigits(), expected);
}

INSTANTIATE_TEST_SUITE_P(Runs, BitSourceRun, testing::ValuesIn(kRunCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BitSource, ListsEveryRunOnItsOwnLine) {
    const Payload payload = PayloadFrom("BC 00 00 00 00 00 00 00 00");
    // 0xBC is 1011 1100, so its bits 5-7 are 101 = 5.
    const BitSource source{{0, 5, 3}, {1, 0, 8}};
    EXPECT_EQ(source.Describe(payload), "Byte 0, bits 5-7: 0x05\nByte 1, bits 0-7: 0x00");
    EXPECT_EQ(BitSource{}.Describe(payload), "");
}

// The runs hold 1 + 7 + 6 + 2 + 8 = 24 bits and do not follow byte order: byte 1 comes between
// bytes 3 and 2. Sorting them by byte would lose the order of significance.
TEST(BitSource, PackedCoordinateListsItsFiveRunsMostSignificantFirst) {
    const Payload payload = PayloadFrom("11 3C 7B DE 2D 41 C8 7A 2A");
    EXPECT_EQ(Zeb3BitSources::Of(payload, Zeb3Field::RawLatitude).Describe(payload),
              "Byte 8, bit 0: 0\n"
              "Byte 4, bits 0-6: 0x2D\n"
              "Byte 3, bits 0-5: 0x1E\n"
              "Byte 1, bits 0-1: 0x00\n"
              "Byte 2, bits 0-7: 0x7B");
}

// Byte 1 is the number of digits and bytes 2-8 hold them, high half first. A count of 3 therefore
// takes both halves of byte 2 and the high half of byte 3.
TEST(BitSource, CcConfirmationListsTheCountAndTheDigitsItShows) {
    const Payload payload = PayloadFrom("12 03 12 34 56 78 9A BC DE");
    EXPECT_EQ(Zeb3BitSources::Of(payload, Zeb3Field::CcConfirmation).Describe(payload),
              "Byte 1, bits 0-7: 0x03\n"
              "Byte 2, bits 4-7: 0x01\n"
              "Byte 2, bits 0-3: 0x02\n"
              "Byte 3, bits 4-7: 0x03");
    // A count of zero yields all the digits: seven bytes of two digits each, plus the count byte,
    // make 15 runs.
    const Payload allDigits = PayloadFrom("12 00 12 34 56 78 9A BC DE");
    EXPECT_EQ(Zeb3BitSources::Of(allDigits, Zeb3Field::CcConfirmation).Count(), 15u);
}

TEST(BitSource, FieldsTheKindDoesNotShowComeFromNoBits) {
    const Payload beacon = PayloadFrom("14 34 12 70 2D 34 0E 04 3C");
    EXPECT_TRUE(Zeb3BitSources::Of(beacon, Zeb3Field::Tamper).Empty());
    EXPECT_TRUE(BganBitSources::Of(beacon, BganField::Voltage).Empty());
    // Bits 5-7 of byte 1 are 111 here, a nonzero discharge rate, and neither the transmit count
    // nor the battery life is then shown.
    const Payload bitWithRate = PayloadFrom("10 E1 1A 03 FF FF 0F FF FF");
    EXPECT_TRUE(Zeb3BitSources::Of(bitWithRate, Zeb3Field::TransmitCount).Empty());
    EXPECT_TRUE(Zeb3BitSources::Of(bitWithRate, Zeb3Field::BatteryLife).Empty());
    const Payload userData = PayloadFrom("02 01 23 45 67 89 AB CD EF");
    EXPECT_TRUE(Zeb1BitSources::Of(userData, Zeb1Field::Latitude).Empty());
    EXPECT_TRUE(Zeb1BitSources::Of(PayloadFrom("00 00 00 00 00 00 00 00 00"), Zeb1Field::AlarmMissed, 4)
                    .Empty());
}

// --- The descriptions agree with the decoders, bit by bit --------------------
//
// Flipping one bit of a payload must change exactly the values whose sources
// hold that bit. Bits that select the message kind or the battery arrangement
// change what is shown at all and are left out.

using SourceOf = std::function<BitSource(const Payload&)>;
using ValueOf = std::function<std::string(const Payload&)>;

enum class Rounding { Exact, Lossy };

struct ValueKey {
    std::string name;
    SourceOf source;
    // Must depend on its argument alone, since the flip test compares results from separate calls.
    ValueOf value;
    // A lossy value may stay the same when a low bit of its source flips.
    Rounding rounding = Rounding::Exact;
};

// One overload for each member type the keys use, so values of different types can be compared as
// strings.
std::string Text(std::int32_t value) { return std::to_string(value); }
std::string Text(std::uint32_t value) { return std::to_string(value); }
// Prints six decimals, so 12.5 becomes "12.500000" and a smaller difference than that vanishes.
std::string Text(double value) { return std::to_string(value); }
std::string Text(const std::string& value) { return value; }

// Turns a pointer to a member into a function that decodes a payload and reads that member. The
// fields are made anew in each call, so nothing from the unflipped payload can hide a change.
template <typename Member>
ValueOf Zeb3Value(Member Zeb3ReportFields::*member) {
    return [member](const Payload& payload) {
        Zeb3ReportFields fields;
        Zeb3ReportDecoder::Decode(payload, fields);
        return Text(fields.*member);
    };
}

// Serves plain and array members alike. The default index is no valid element, so an array member
// must be given its own index; for other members it goes unread.
template <typename Member>
ValueOf Zeb1Value(Member Zeb1MessageFields::*member, std::size_t index = SIZE_MAX) {
    return [member, index](const Payload& payload) {
        // Only array members read `index`; clang flags the capture elsewhere.
        static_cast<void>(index);
        Zeb1MessageFields fields;
        Zeb1MessageDecoder::Decode(payload, fields);
        // A string can be indexed too, but its whole text is the value, so it is kept out of the
        // array branch.
        if constexpr (requires { (fields.*member)[0]; } && !std::is_same_v<Member, std::string>)
            return Text((fields.*member)[index]);
        else
            return Text(fields.*member);
    };
}

template <typename Member>
ValueOf BganValue(Member BganStatusFields::*member, std::size_t index = 0) {
    return [member, index](const Payload& payload) {
        static_cast<void>(index);
        BganStatusFields fields;
        BganStatusDecoder::Decode(payload, fields);
        // Picks out the audio bits by their exact type; a further array member of another type or
        // length would need its own case here.
        if constexpr (std::is_same_v<Member, std::array<std::int32_t, BganStatusFields::kAudioBitCount>>)
            return Text((fields.*member)[index]);
        else
            return Text(fields.*member);
    };
}

// Uses the field's name both as the label in failure messages and to choose the source, so the one
// thing to match by hand is the member.
#define ZEB3(field, member) \
    ValueKey { #field, [](const Payload& p) { return Zeb3BitSources::Of(p, Zeb3Field::field); }, \
               Zeb3Value(&Zeb3ReportFields::member) }

std::vector<ValueKey> Zeb3Keys() {
    return {
        ZEB3(Tamper, m_tamper), ZEB3(PowerOn, m_powerOn), ZEB3(BitScheduled, m_bitScheduled),
        ZEB3(Commanded, m_commanded), ZEB3(PowerFault, m_powerFault), ZEB3(GpsFault, m_gpsFault),
        ZEB3(ModemFault, m_modemFault), ZEB3(MoteFault, m_moteFault),
        ZEB3(BatteryLevel, m_batteryLevel), ZEB3(DischargeRate, m_dischargeRate),
        ZEB3(TransmitCount, m_transmitCount), ZEB3(BatteryLife, m_batteryLifeDays),
        ZEB3(RawLatitude, m_rawLatitude), ZEB3(RawLongitude, m_rawLongitude),
        ZEB3(AdjustedLatitude, m_adjustedLatitude), ZEB3(AdjustedLongitude, m_adjustedLongitude),
        ZEB3(Valid, m_valid), ZEB3(AntennaLost, m_antennaLost), ZEB3(PrevSuppressed, m_prevSuppressed),
        ZEB3(PositionScheduled, m_positionScheduled), ZEB3(MotionDetected, m_motionDetected),
        ZEB3(Trigger1, m_trigger1), ZEB3(Trigger2, m_trigger2), ZEB3(Trigger3, m_trigger3),
        ZEB3(Trigger4, m_trigger4), ZEB3(SatelliteCount, m_satelliteCount),
        ZEB3(CcConfirmation, m_ccConfirmation), ZEB3(Rejected, m_rejected),
        ZEB3(DateTime, m_dateTime), ZEB3(SequenceNumber, m_sequenceNumber),
    };
}

// Builds a key whose label ends in the index, as in "AlarmLevel2"; fields without an index get a
// 0. The field and index are captured by value because the lambda outlives this call.
ValueKey Zeb1Key(const char* name, Zeb1Field field, ValueOf value, std::size_t index = 0,
                 Rounding rounding = Rounding::Exact) {
    return {name + std::to_string(index),
            [field, index](const Payload& p) { return Zeb1BitSources::Of(p, field, index); },
            std::move(value), rounding};
}

std::vector<ValueKey> Zeb1Keys() {
    using F = Zeb1MessageFields;
    std::vector<ValueKey> keys = {
        Zeb1Key("Latitude", Zeb1Field::Latitude, Zeb1Value(&F::m_latitude), 0, Rounding::Lossy),
        Zeb1Key("Longitude", Zeb1Field::Longitude, Zeb1Value(&F::m_longitude), 0, Rounding::Lossy),
        Zeb1Key("Fix3D", Zeb1Field::Fix3D, Zeb1Value(&F::m_fix3D)),
        Zeb1Key("GpsFailCount", Zeb1Field::GpsFailCount, Zeb1Value(&F::m_gpsFailCount)),
        Zeb1Key("GeoFenceZone", Zeb1Field::GeoFenceZone, Zeb1Value(&F::m_geoFenceZone)),
        Zeb1Key("UserData", Zeb1Field::UserData, Zeb1Value(&F::m_userData)),
        Zeb1Key("TransmitPower", Zeb1Field::TransmitPower, Zeb1Value(&F::m_transmitPower)),
        Zeb1Key("TransmitCount", Zeb1Field::TransmitCount, Zeb1Value(&F::m_transmitCount)),
        Zeb1Key("MinInterval", Zeb1Field::MinInterval, Zeb1Value(&F::m_minInterval)),
        Zeb1Key("MaxInterval", Zeb1Field::MaxInterval, Zeb1Value(&F::m_maxInterval)),
        Zeb1Key("GeoFenceZones", Zeb1Field::GeoFenceZones, Zeb1Value(&F::m_geoFenceZones)),
        Zeb1Key("RasZones", Zeb1Field::RasZones, Zeb1Value(&F::m_rasZones)),
    };
    // The index goes in twice, to the reader of the member and to the source lookup; if the two
    // differed, one element would be tested against another's bits. RfChannel shares this loop, so
    // its array must be no shorter than kAlarmCount.
    for (std::size_t i = 0; i < Zeb1MessageFields::kAlarmCount; ++i) {
        keys.push_back(Zeb1Key("AlarmTriggered", Zeb1Field::AlarmTriggered, Zeb1Value(&F::m_alarmTriggered, i), i));
        keys.push_back(Zeb1Key("AlarmLevel", Zeb1Field::AlarmLevel, Zeb1Value(&F::m_alarmLevel, i), i));
        keys.push_back(Zeb1Key("AlarmMissed", Zeb1Field::AlarmMissed, Zeb1Value(&F::m_alarmMissed, i), i));
        keys.push_back(Zeb1Key("AlarmCondition", Zeb1Field::AlarmCondition, Zeb1Value(&F::m_alarmCondition, i), i));
        keys.push_back(Zeb1Key("AlarmMode", Zeb1Field::AlarmMode, Zeb1Value(&F::m_alarmMode, i), i));
        keys.push_back(Zeb1Key("RfChannel", Zeb1Field::RfChannel, Zeb1Value(&F::m_rfChannel, i), i));
    }
    return keys;
}

ValueKey BganKey(const char* name, BganField field, ValueOf value, std::size_t index = 0) {
    return {name + std::to_string(index),
            [field, index](const Payload& p) { return BganBitSources::Of(p, field, index); },
            std::move(value)};
}

std::vector<ValueKey> BganKeys() {
    using F = BganStatusFields;
    std::vector<ValueKey> keys = {
        BganKey("ArmOnTime", BganField::ArmOnTime, BganValue(&F::m_armOnTime)),
        BganKey("CoolerOnTime", BganField::CoolerOnTime, BganValue(&F::m_coolerOnTime)),
        BganKey("ConnectionStatus", BganField::ConnectionStatus, BganValue(&F::m_connectionStatus)),
        BganKey("SignalStrength", BganField::SignalStrength, BganValue(&F::m_signalStrength)),
        BganKey("Voltage", BganField::Voltage, BganValue(&F::m_voltage)),
        BganKey("TriggerCount", BganField::TriggerCount, BganValue(&F::m_triggerCount)),
        BganKey("DownlinkCount", BganField::DownlinkCount, BganValue(&F::m_downlinkCount)),
        BganKey("OriginatedByBgan", BganField::OriginatedByBgan, BganValue(&F::m_originatedByBgan)),
        BganKey("InternalSupplyActive", BganField::InternalSupplyActive,
                BganValue(&F::m_internalSupplyActive)),
        BganKey("ArmFail", BganField::ArmFail, BganValue(&F::m_armFail)),
        BganKey("AntennaLoss", BganField::AntennaLoss, BganValue(&F::m_antennaLoss)),
        BganKey("Motion", BganField::Motion, BganValue(&F::m_motion)),
        BganKey("Tamper", BganField::Tamper, BganValue(&F::m_tamper)),
    };
    // One key for each audio bit, so two swapped entries in the source table would show up as a
    // failure.
    for (std::size_t i = 0; i < BganStatusFields::kAudioBitCount; ++i)
        keys.push_back(BganKey("AudioBit", BganField::AudioBit, BganValue(&F::m_audioBits, i), i));
    return keys;
}

struct Bit {
    std::size_t byte;
    int bit;
};

// The bits of `runs` as single bits, to leave out of the flipping.
std::vector<Bit> BitsOf(std::initializer_list<BitField> runs) {
    std::vector<Bit> bits;
    // The run's end is exclusive: {1, 5, 3} gives bits 5, 6 and 7 of byte 1.
    for (BitField run : runs)
        for (int bit = run.firstBit; bit < run.firstBit + run.width; ++bit) bits.push_back({run.byte, bit});
    return bits;
}

struct FlipCase {
    const char* name;
    const char* payload;
    // A function and not a list, so the keys are built when the test runs rather than with the
    // static table.
    std::function<std::vector<ValueKey>()> keys;
    std::vector<Bit> selectors;
};

// The low five bits of byte 0: 0x11 gives 17, and 0x9E gives 30 with its upper bits ignored.
const BitField kZeb3Type{0, 0, 5};
const BitField kDischargeRate{1, 5, 3};

// Each payload is left out of flipping just where one flip would choose another layout. The rate
// 0xE1 >> 5 = 7 stays nonzero after any single flip, so that case masks the type alone, while a
// rate of 0 would become nonzero and has to be masked. Battery life also masks the pattern 3, FF,
// FF in bytes 3-5, which one flip would break; the transmit count case has 2, 01, 02 there and
// cannot reach that pattern in one flip. The ZEB-1 kinds 0 to 3 sit in the low two bits of byte 0.
const FlipCase kFlipCases[] = {
    {"Zeb3Position", "11 3C 7B DE 2D 41 C8 7A 2A", Zeb3Keys, BitsOf({kZeb3Type})},
    {"Zeb3Combined", "9E 3C 7B DE AD 41 C8 7A 2A", Zeb3Keys, BitsOf({kZeb3Type})},
    {"Zeb3BitWithRate", "10 E1 1A 03 FF FF 0F FF FF", Zeb3Keys, BitsOf({kZeb3Type})},
    {"Zeb3BitWithTransmitCount", "10 1F 5A 02 01 02 0F FF 00", Zeb3Keys,
     BitsOf({kZeb3Type, kDischargeRate})},
    {"Zeb3BitWithBatteryLife", "10 00 A5 03 FF FF 0F FF 00", Zeb3Keys,
     BitsOf({kZeb3Type, kDischargeRate, {3, 0, 2}, {4, 0, 8}, {5, 0, 8}})},
    {"Zeb3CcConfirmation", "12 03 12 34 56 78 9A BC DE", Zeb3Keys, BitsOf({kZeb3Type})},
    {"Zeb3Beacon", "14 34 12 70 2D 34 0E 04 3C", Zeb3Keys, BitsOf({kZeb3Type})},
    {"Zeb1Status", "E8 35 B8 E4 C0 00 00 55 C0", Zeb1Keys, BitsOf({{0, 0, 2}})},
    {"Zeb1PositionWithUserData", "FD 40 00 00 40 00 00 12 34", Zeb1Keys, BitsOf({{0, 0, 2}})},
    {"Zeb1UserData", "02 01 23 45 67 89 AB CD EF", Zeb1Keys, BitsOf({{0, 0, 2}})},
    {"Zeb1Setup", "03 8F 12 34 56 E4 1B 9A BC", Zeb1Keys, BitsOf({{0, 0, 2}})},
    {"Bgan", "2E 2C 7D AB 20 B8 93 05 8C", BganKeys, BitsOf({{0, 0, 5}})},
};

void PrintTo(const FlipCase& c, std::ostream* out) { *out << c.name; }

// Whether one of the runs of `source` covers the bit.
bool Holds(const BitSource& source, std::size_t byte, int bit) {
    for (BitField run : source)
        if (run.byte == byte && bit >= run.firstBit && bit < run.firstBit + run.width) return true;
    return false;
}

bool IsSelector(const FlipCase& c, std::size_t byte, int bit) {
    for (const Bit& selector : c.selectors)
        if (selector.byte == byte && selector.bit == bit) return true;
    return false;
}

class BitSourceFlip : public testing::TestWithParam<FlipCase> {};

// Runs through each key and each bit of the payload that is not a selector. For the Bgan case, 72
// bits less the five of the type leave 67 flips for each key.
TEST_P(BitSourceFlip, ExactlyTheDescribedValuesChange) {
    const FlipCase& c = GetParam();
    const Payload payload = PayloadFrom(c.payload);
    for (const ValueKey& key : c.keys()) {
        // Taken once from the unflipped payload; this holds for the flipped ones because the bits
        // that choose the layout are skipped.
        const BitSource source = key.source(payload);
        const std::string before = key.value(payload);
        for (std::size_t byte = 0; byte < kPayloadSize; ++byte) {
            for (int bit = 0; bit < 8; ++bit) {
                if (IsSelector(c, byte, bit)) continue;
                // A new copy each time, so exactly one bit differs from the original and flips do
                // not add up.
                Payload flipped = payload;
                flipped[byte] ^= static_cast<std::uint8_t>(1u << bit);
                const bool changed = key.value(flipped) != before;
                const bool described = Holds(source, byte, bit);
                SCOPED_TRACE(key.name + ", byte " + std::to_string(byte) + " bit " + std::to_string(bit));
                // A lossy value is tested in one direction: a change must come from a described
                // bit, but a described bit need not cause a change. Exact values are tested in
                // both, so a run that is too wide fails as surely as one that is too narrow.
                if (key.rounding == Rounding::Lossy)
                    EXPECT_TRUE(described || !changed);
                else
                    EXPECT_EQ(changed, described);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Payloads, BitSourceFlip, testing::ValuesIn(kFlipCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
