#include "decode/Zeb3ReportDecoder.h"

#include <array>
#include <charconv>
#include <string>

#include "decode/BitField.h"

namespace {

using Row = FieldBits<Zeb3ReportFields, std::int32_t>;
using F = Zeb3ReportFields;

constexpr BitField kType{0, 0, 5};

// Type 30 is a combined report whose command was rejected.
constexpr int kRejectedCombinedType = 30;

constexpr std::array<Zeb3Kind, 32> kKindOfType = [] {
    std::array<Zeb3Kind, 32> kinds{};
    for (int type = 0; type <= 13; ++type) kinds[type] = Zeb3Kind::Combined;
    kinds[16] = Zeb3Kind::Bit;
    kinds[17] = Zeb3Kind::Position;
    kinds[18] = Zeb3Kind::CcConfirmation;
    kinds[20] = Zeb3Kind::Beacon;
    kinds[kRejectedCombinedType] = Zeb3Kind::Combined;
    return kinds;
}();

// BIT report, type 16.
constexpr Row kBitLayout[] = {
    {&F::m_batteryLevel, {1, 0, 5}}, {&F::m_dischargeRate, {1, 5, 3}},
    {&F::m_tamper, {2, 7}},          {&F::m_powerOn, {2, 6}},
    {&F::m_bitScheduled, {2, 5}},    {&F::m_commanded, {2, 4}},
    {&F::m_powerFault, {2, 3}},      {&F::m_gpsFault, {2, 2}},
    {&F::m_modemFault, {2, 1}},      {&F::m_moteFault, {2, 0}},
};
constexpr BitField kTransmitCountHigh{3, 0, 2};
constexpr BitField kBatteryLifeHigh{6, 0, 4};

// Position report, type 17.
constexpr Row kPositionLayout[] = {
    {&F::m_valid, {3, 7}},           {&F::m_trigger4, {5, 3}},
    {&F::m_trigger3, {5, 4}},        {&F::m_trigger2, {5, 5}},
    {&F::m_trigger1, {5, 6}},        {&F::m_antennaLost, {5, 7}},
    {&F::m_positionScheduled, {8, 4}}, {&F::m_motionDetected, {8, 5}},
    {&F::m_prevSuppressed, {8, 7}},
};
constexpr BitField kSatelliteCode{8, 1, 3};

// Combined report, types 0 to 13 and 30: BIT flags and battery state in the
// bits that the position report uses otherwise.
constexpr Row kCombinedLayout[] = {
    {&F::m_bitScheduled, {0, 5}},    {&F::m_gpsFault, {0, 6}},
    {&F::m_powerFault, {0, 7}},      {&F::m_valid, {3, 7}},
    {&F::m_tamper, {4, 7}},          {&F::m_batteryLevel, {5, 2, 5}},
    {&F::m_antennaLost, {5, 7}},     {&F::m_dischargeRate, {8, 1, 3}},
    {&F::m_positionScheduled, {8, 4}}, {&F::m_motionDetected, {8, 5}},
    {&F::m_trigger1, {8, 6}},        {&F::m_prevSuppressed, {8, 7}},
};

// C&C confirmation, type 18.
constexpr BitField kRejected{0, 5};
constexpr std::size_t kDigitCountByte = 1;
constexpr std::size_t kFirstDigitByte = 2;
constexpr int kMaxDigits = 2 * (kPayloadSize - kFirstDigitByte);

// Beacon, type 20.
constexpr BitField kBeaconMonth{3, 4, 4};
constexpr BitField kBeaconDay{7, 0, 5};
constexpr BitField kBeaconYear{6, 1, 7};
constexpr BitField kBeaconHour{1, 2, 5};
constexpr BitField kBeaconMinute{4, 0, 6};
constexpr BitField kBeaconSecond{8, 1, 6};

// The packed coordinate of position and combined reports.
struct PackedCoordinate {
    BitField sign, degrees, minutes, thousandthsHigh, thousandthsLow;

    std::int32_t Read(const Payload& payload) const {
        return Zeb3ReportDecoder::ComposeCoordinate(
            sign.Read(payload), degrees.Read(payload), minutes.Read(payload),
            thousandthsHigh.Read(payload), thousandthsLow.Read(payload));
    }
};
constexpr PackedCoordinate kLatitude{{8, 0}, {4, 0, 7}, {3, 0, 6}, {1, 0, 2}, {2, 0, 8}};
constexpr PackedCoordinate kLongitude{{3, 6}, {7, 0, 8}, {1, 2, 6}, {5, 0, 2}, {6, 0, 8}};

std::int32_t Subtract(std::int32_t value, std::int32_t bias) {
    return static_cast<std::int32_t>(static_cast<std::int64_t>(value) - bias);
}

void ReadPosition(const Payload& payload, Zeb3ReportFields& fields) {
    fields.m_rawLatitude = kLatitude.Read(payload);
    fields.m_rawLongitude = kLongitude.Read(payload);
}

// Raw minus bias for a valid fix, the invalid-position values otherwise.
void AdjustPosition(Zeb3ReportFields& fields) {
    if (fields.m_valid) {
        fields.m_adjustedLatitude = Subtract(fields.m_rawLatitude, fields.m_biasLatitude);
        fields.m_adjustedLongitude = Subtract(fields.m_rawLongitude, fields.m_biasLongitude);
    } else {
        fields.m_adjustedLatitude = Zeb3ReportDecoder::kInvalidLatitude;
        fields.m_adjustedLongitude = Zeb3ReportDecoder::kInvalidLongitude;
    }
}

void DecodeBit(const Payload& payload, Zeb3ReportFields& fields) {
    ReadFields(payload, kBitLayout, fields);
    if (fields.m_dischargeRate != 0) return;
    fields.m_transmitCount =
        static_cast<std::int32_t>(kTransmitCountHigh.Read(payload) << 16 | payload[4] << 8 | payload[5]);
    if (fields.m_transmitCount == Zeb3ReportDecoder::kBatteryLifeMarker) {
        const auto quarterDays = kBatteryLifeHigh.Read(payload) << 8 | payload[7];
        fields.m_batteryLifeDays = quarterDays / 4.0;
    }
}

void DecodePosition(const Payload& payload, Zeb3ReportFields& fields) {
    ReadPosition(payload, fields);
    ReadFields(payload, kPositionLayout, fields);
    const auto code = static_cast<std::int32_t>(kSatelliteCode.Read(payload));
    fields.m_satelliteCount = code == 0 ? 0 : code + 2;
    AdjustPosition(fields);
}

// Digits of four bits, high half of each byte first. A count over 14 asks
// for digits the payload does not hold; only the 14 that exist are shown.
void DecodeCcConfirmation(const Payload& payload, Zeb3ReportFields& fields) {
    int count = payload[kDigitCountByte];
    if (count == 0 || count > kMaxDigits) count = kMaxDigits;
    fields.m_ccConfirmation.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const std::uint8_t byte = payload[kFirstDigitByte + static_cast<std::size_t>(i / 2)];
        const int digit = i % 2 == 0 ? byte >> 4 : byte & 0x0F;
        fields.m_ccConfirmation.push_back(static_cast<char>('0' + digit));
    }
    fields.m_rejected = static_cast<std::int32_t>(kRejected.Read(payload));
}

// "%02d": the year field has 7 bits, so a value may take three digits.
char* WriteTwoDigits(char* out, std::uint32_t value) {
    if (value < 10) *out++ = '0';
    return std::to_chars(out, out + 3, value).ptr;
}

// "MM/DD/YY hh:mm:ss", each part at least two digits.
void DecodeBeacon(const Payload& payload, Zeb3ReportFields& fields) {
    const std::uint32_t parts[] = {kBeaconMonth.Read(payload),  kBeaconDay.Read(payload),
                                   kBeaconYear.Read(payload),   kBeaconHour.Read(payload),
                                   kBeaconMinute.Read(payload), kBeaconSecond.Read(payload)};
    constexpr char kSeparators[] = "// ::";
    char text[32];
    char* end = WriteTwoDigits(text, parts[0]);
    for (std::size_t i = 1; i < std::size(parts); ++i) {
        *end++ = kSeparators[i - 1];
        end = WriteTwoDigits(end, parts[i]);
    }
    fields.m_dateTime.append(text, end);
    fields.m_sequenceNumber = payload[2] << 8 | payload[5];
}

// The combined report's position follows the position report's rule, and
// its battery area shows the level and rate it carries.
void DecodeCombined(const Payload& payload, int type, Zeb3ReportFields& fields) {
    ReadPosition(payload, fields);
    ReadFields(payload, kCombinedLayout, fields);
    AdjustPosition(fields);
    fields.m_rejected = type == kRejectedCombinedType ? 1 : 0;
    char digits[4];
    char* end = std::to_chars(digits, digits + sizeof digits, type).ptr;
    // Appended to the cleared text rather than assigned: GCC 12 at -O3 takes
    // the assignment for an overlapping copy and warns.
    fields.m_ccConfirmation.append(digits, end);
}

}  // namespace

int Zeb3ReportDecoder::MessageType(const Payload& payload) {
    return static_cast<int>(kType.Read(payload));
}

Zeb3Kind Zeb3ReportDecoder::KindOfType(int type) {
    if (type < 0 || type >= static_cast<int>(kKindOfType.size())) return Zeb3Kind::NotAReport;
    return kKindOfType[static_cast<std::size_t>(type)];
}

std::int32_t Zeb3ReportDecoder::ComposeCoordinate(int signBit, int degrees, int minutes,
                                                  int thousandthsHigh, int thousandthsLow) {
    const std::int32_t thousandths = thousandthsHigh * 256 + thousandthsLow;
    const std::int32_t value = (degrees * 60 + minutes) * 1000 + thousandths;
    return signBit == 1 ? -value : value;
}

BatteryArrangement Zeb3ReportDecoder::ChooseBatteryArrangement(const Zeb3ReportFields& fields) {
    if (fields.m_dischargeRate != 0) return BatteryArrangement::LevelAndRate;
    if (fields.m_transmitCount == kBatteryLifeMarker) return BatteryArrangement::BatteryLife;
    return BatteryArrangement::TransmitCount;
}

Zeb3Outcome Zeb3ReportDecoder::Decode(const Payload& payload, Zeb3ReportFields& fields) {
    fields.ResetFields();
    const int type = MessageType(payload);
    Zeb3Outcome outcome;
    outcome.kind = KindOfType(type);
    outcome.isReport = outcome.kind != Zeb3Kind::NotAReport;

    switch (outcome.kind) {
        case Zeb3Kind::Bit:
            outcome.groups = {Zeb3Group::Bit};
            DecodeBit(payload, fields);
            outcome.battery = ChooseBatteryArrangement(fields);
            break;
        case Zeb3Kind::Position:
            outcome.groups = {Zeb3Group::Position};
            DecodePosition(payload, fields);
            break;
        case Zeb3Kind::CcConfirmation:
            outcome.groups = {Zeb3Group::CcConfirmation};
            DecodeCcConfirmation(payload, fields);
            break;
        case Zeb3Kind::Beacon:
            outcome.groups = {Zeb3Group::Beacon};
            DecodeBeacon(payload, fields);
            break;
        case Zeb3Kind::Combined:
            outcome.groups = {Zeb3Group::Bit, Zeb3Group::Position};
            DecodeCombined(payload, type, fields);
            outcome.battery = BatteryArrangement::LevelAndRate;
            break;
        case Zeb3Kind::NotAReport:
            break;
    }
    return outcome;
}
