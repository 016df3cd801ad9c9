/*
 * Turns a payload into report fields and tells the page which groups and battery arrangement to
 * show. Decode clears the fields, looks the message type up in a table and runs the function for
 * that kind, which copies the layout rows and works out the values that no row gives directly.
 * Adjusted positions come from the raw position, the valid flag and the bias, so those must be in
 * place first. ApplyBias repeats only that last step from the stored fields, without the payload.
 */
#include "decode/Zeb3ReportDecoder.h"

#include <array>
#include <charconv>
#include <string>

#include "decode/Zeb3ReportLayout.h"

namespace {

using namespace Zeb3Layout;

// Type 30 is a combined report whose command was rejected.
constexpr int kRejectedCombinedType = 30;

// One entry for each value of the five-bit type. Value initialisation makes every entry NotAReport
// because that enumerator is the first, so types 14, 15, 19, 21 to 29 and 31 need no line; moving
// it in the enum would break this.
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

std::int32_t ReadCoordinate(const Payload& payload, const PackedCoordinate& c) {
    return Zeb3ReportDecoder::ComposeCoordinate(
        c.sign.Read(payload), c.degrees.Read(payload), c.minutes.Read(payload),
        c.thousandthsHigh.Read(payload), c.thousandthsLow.Read(payload));
}

// The runs of `runs` joined, the first the most significant.
template <std::size_t Count>
std::uint32_t ReadJoined(const Payload& payload, const BitField (&runs)[Count]) {
    std::uint32_t value = 0;
    // Each run pushes the earlier ones up by its own width. Runs of 2, 8 and 8 bits holding 1, 0
    // and 5 give 1 * 65536 + 0 * 256 + 5 = 65541.
    for (const BitField& run : runs) value = value << run.width | run.Read(payload);
    return value;
}

// The subtraction is done in 64 bits because an extreme bias would overflow a signed 32-bit one,
// which is undefined; the result then wraps when narrowed.
std::int32_t Subtract(std::int32_t value, std::int32_t bias) {
    return static_cast<std::int32_t>(static_cast<std::int64_t>(value) - bias);
}

void ReadPosition(const Payload& payload, Zeb3ReportFields& fields) {
    fields.m_rawLatitude = ReadCoordinate(payload, kLatitude);
    fields.m_rawLongitude = ReadCoordinate(payload, kLongitude);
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
    // With a discharge rate present, the transmit count and battery life keep their cleared zeros.
    // ChooseBatteryArrangement tests the rate first for the same reason.
    if (fields.m_dischargeRate != 0) return;
    // The count must be read before the battery life, because only the marker value says that
    // bytes 6 and 7 hold one. The life is in quarters: a raw 10 gives 2.5, and the divisor is a
    // double so that the fraction is kept.
    fields.m_transmitCount = static_cast<std::int32_t>(ReadJoined(payload, kTransmitCount));
    if (fields.m_transmitCount == Zeb3ReportDecoder::kBatteryLifeMarker)
        fields.m_batteryLifeDays = ReadJoined(payload, kBatteryLife) / 4.0;
}

void DecodePosition(const Payload& payload, Zeb3ReportFields& fields) {
    ReadPosition(payload, fields);
    ReadFields(payload, kPositionLayout, fields);
    // Code 0 stands for no satellites and codes 1 to 7 for 3 to 9, so counts of 1 and 2 cannot
    // occur.
    const auto code = static_cast<std::int32_t>(kSatelliteCode.Read(payload));
    fields.m_satelliteCount = code == 0 ? 0 : code + 2;
    // Must come last: it needs the raw position and the valid flag that the calls above fill in.
    AdjustPosition(fields);
}

// Digits of four bits, high half of each byte first. A count over 14 asks
// for digits the payload does not hold; only the 14 that exist are shown.
void DecodeCcConfirmation(const Payload& payload, Zeb3ReportFields& fields) {
    const int count = Zeb3ReportDecoder::CcDigitCount(payload);
    fields.m_ccConfirmation.reserve(static_cast<std::size_t>(count));
    // Nothing limits a digit to 9: the values 10 to 15 come out as the characters from ':' to '?'.
    for (int i = 0; i < count; ++i)
        fields.m_ccConfirmation.push_back(static_cast<char>('0' + CcDigit(i).Read(payload)));
    fields.m_rejected = static_cast<std::int32_t>(kRejected.Read(payload));
}

// "%02d": the year field has 7 bits, so a value may take three digits.
char* WriteTwoDigits(char* out, std::uint32_t value) {
    // Returns the new end of the text, which is not null-terminated. There is room for three
    // digits, so the value must stay below 1000.
    if (value < 10) *out++ = '0';
    return std::to_chars(out, out + 3, value).ptr;
}

// "MM/DD/YY hh:mm:ss", each part at least two digits.
void DecodeBeacon(const Payload& payload, Zeb3ReportFields& fields) {
    std::uint32_t parts[std::size(kBeaconDateTime)];
    for (std::size_t i = 0; i < std::size(parts); ++i) parts[i] = kBeaconDateTime[i].Read(payload);
    // One separator for each gap between the six parts: 3, 7, 24, 9, 5, 0 becomes "03/07/24
    // 09:05:00".
    constexpr char kSeparators[] = "// ::";
    // The longest text has 18 characters, since only the year can reach three digits.
    char text[32];
    char* end = WriteTwoDigits(text, parts[0]);
    for (std::size_t i = 1; i < std::size(parts); ++i) {
        *end++ = kSeparators[i - 1];
        end = WriteTwoDigits(end, parts[i]);
    }
    fields.m_dateTime.append(text, end);
    fields.m_sequenceNumber = static_cast<std::int32_t>(ReadJoined(payload, kSequenceNumber));
}

// The combined report's position follows the position report's rule, and
// its battery area shows the level and rate it carries.
void DecodeCombined(const Payload& payload, int type, Zeb3ReportFields& fields) {
    ReadPosition(payload, fields);
    ReadFields(payload, kCombinedLayout, fields);
    AdjustPosition(fields);
    // This kind has no rejected bit; the type alone tells. The type is also the text below, at
    // most two digits.
    fields.m_rejected = type == kRejectedCombinedType ? 1 : 0;
    char digits[4];
    char* end = std::to_chars(digits, digits + sizeof digits, type).ptr;
    // Appended to the cleared text rather than assigned: GCC 12 at -O3 takes
    // the assignment for an overlapping copy and warns.
    fields.m_ccConfirmation.append(digits, end);
}

}  // namespace

// The decoder and the bit sources both take their digit loops from this count, so the text and its
// marked bits cover the same digits and neither runs past the payload.
int Zeb3ReportDecoder::CcDigitCount(const Payload& payload) {
    const auto count = static_cast<int>(kDigitCount.Read(payload));
    return count == 0 || count > kMaxDigits ? kMaxDigits : count;
}

// Starts from the raw position and not from the last adjusted one, so repeated calls do not add up
// the bias.
void Zeb3ReportDecoder::ApplyBias(Zeb3Kind kind, Zeb3ReportFields& fields) {
    if (kind == Zeb3Kind::Position || kind == Zeb3Kind::Combined) AdjustPosition(fields);
}

int Zeb3ReportDecoder::MessageType(const Payload& payload) {
    return static_cast<int>(kType.Read(payload));
}

Zeb3Kind Zeb3ReportDecoder::KindOfType(int type) {
    // MessageType cannot leave the table's range, but this function also takes types from other
    // callers.
    if (type < 0 || type >= static_cast<int>(kKindOfType.size())) return Zeb3Kind::NotAReport;
    return kKindOfType[static_cast<std::size_t>(type)];
}

std::int32_t Zeb3ReportDecoder::ComposeCoordinate(int signBit, int degrees, int minutes,
                                                  int thousandthsHigh, int thousandthsLow) {
    // The high part counts in steps of 256. 40 degrees, 30 minutes, high 1 and low 44 give 300
    // thousandths and (2400 + 30) * 1000 + 300 = 2430300.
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
    // Must run before any kind's function, since the confirmation and date texts are appended to
    // what the fields hold.
    fields.ResetFields();
    const int type = MessageType(payload);
    Zeb3Outcome outcome;
    outcome.kind = KindOfType(type);
    outcome.isReport = outcome.kind != Zeb3Kind::NotAReport;

    // Kinds that do not set a battery arrangement leave it Unchanged.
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
            // Fixed for this kind, even when the discharge rate is 0, because a combined report
            // has no transmit count to show instead.
            outcome.battery = BatteryArrangement::LevelAndRate;
            break;
        case Zeb3Kind::NotAReport:
            break;
    }
    return outcome;
}
