#include "decode/Zeb1MessageDecoder.h"

#include <array>
#include <cmath>
#include <string_view>

#include "decode/BitField.h"
#include "decode/HexDigits.h"

namespace {

using Row = FieldBits<Zeb1MessageFields, std::uint32_t>;
using F = Zeb1MessageFields;

constexpr BitField kKind{0, 0, 2};

// One unit of a 24-bit coordinate field is scale / 2^23 degrees.
constexpr double kCoordinateDivisor = 8388608.0;

constexpr std::array<std::string_view, 2> kTransmitPowerTexts{"Low", "High"};
constexpr std::array<std::string_view, 4> kAlarmConditionTexts{"Disabled", "Falling Edge",
                                                               "Rising Edge", "Any Edge"};
constexpr std::array<std::string_view, 4> kAlarmModeTexts{"Disable Fix", "Enable Fix",
                                                          "Override @ 12 Hrs", "Override @ 24 Hrs"};

// Kind 0: the status bits around the position.
constexpr Row kStatusLayout[] = {
    {&F::m_gpsFailCount, {0, 6, 2}},
    {&F::m_geoFenceZone, {8, 0, 6}},
};
constexpr BitField kFix3D{8, 7};
constexpr std::size_t kAlarmMissedFirstBit = 2;  // byte 0, alarms 1 to 4 in bits 2 to 5
constexpr std::size_t kAlarmStateByte = 7;       // triggered and level, two bits per alarm

// Kind 1: the user data after byte 0's bits are bytes 7 and 8.
constexpr std::size_t kPositionUserDataByte = 7;

// Kind 3: the setup.
constexpr Row kSetupLayout[] = {
    {&F::m_transmitCount, {2, 0, 8}},
    {&F::m_geoFenceZones, {7, 0, 8}},
    {&F::m_rasZones, {8, 0, 8}},
};
constexpr BitField kTransmitPower{1, 7};
constexpr std::uint32_t kIntervalUnit = 5;
constexpr std::size_t kFirstAlarmSetupByte = 5;  // a half-byte per alarm: condition low, mode high

constexpr std::int32_t Field24(const Payload& payload, std::size_t first) {
    return payload[first] << 16 | payload[first + 1] << 8 | payload[first + 2];
}

void ReadPosition(const Payload& payload, Zeb1MessageFields& fields) {
    fields.m_latitude = Zeb1MessageDecoder::ScaleCoordinate(Field24(payload, 1),
                                                            Zeb1MessageDecoder::kLatitudeScale);
    fields.m_longitude = Zeb1MessageDecoder::ScaleCoordinate(Field24(payload, 4),
                                                             Zeb1MessageDecoder::kLongitudeScale);
}

void ReadStatus(const Payload& payload, Zeb1MessageFields& fields) {
    ReadFields(payload, kStatusLayout, fields);
    fields.m_fix3D = static_cast<std::int32_t>(kFix3D.Read(payload));
    for (std::size_t alarm = 0; alarm < Zeb1MessageFields::kAlarmCount; ++alarm) {
        const auto missedBit = static_cast<std::uint8_t>(kAlarmMissedFirstBit + alarm);
        const auto triggeredBit = static_cast<std::uint8_t>(2 * alarm);
        fields.m_alarmMissed[alarm] = static_cast<std::int32_t>(BitField{0, missedBit}.Read(payload));
        fields.m_alarmTriggered[alarm] =
            static_cast<std::int32_t>(BitField{kAlarmStateByte, triggeredBit}.Read(payload));
        fields.m_alarmLevel[alarm] = static_cast<std::int32_t>(
            BitField{kAlarmStateByte, static_cast<std::uint8_t>(triggeredBit + 1)}.Read(payload));
    }
}

// The user data of kinds 1 and 2: "0x", then byte 0 bits 2 to 7, then the
// bytes from `firstByte` on, two lower-case digits each.
void WriteUserData(const Payload& payload, std::size_t firstByte, std::string& text) {
    char digits[2 + 2 * kPayloadSize];
    char* end = digits;
    *end++ = '0';
    *end++ = 'x';
    end = WriteHexByte(end, static_cast<std::uint8_t>(payload[0] >> 2), LetterCase::Lower);
    for (std::size_t i = firstByte; i < kPayloadSize; ++i)
        end = WriteHexByte(end, payload[i], LetterCase::Lower);
    // The text was cleared by the reset; appending keeps GCC 12 at -O3 from
    // taking an assignment for an overlapping copy.
    text.append(digits, end);
}

void ReadSetup(const Payload& payload, Zeb1MessageFields& fields) {
    for (std::size_t channel = 0; channel < Zeb1MessageFields::kChannelCount; ++channel)
        fields.m_rfChannel[channel] = static_cast<std::int32_t>(
            BitField{1, static_cast<std::uint8_t>(channel)}.Read(payload));
    // The texts were emptied by the reset and keep their storage.
    fields.m_transmitPower.append(kTransmitPowerTexts[kTransmitPower.Read(payload)]);
    ReadFields(payload, kSetupLayout, fields);
    fields.m_minInterval = payload[3] * kIntervalUnit;
    fields.m_maxInterval = payload[4] * kIntervalUnit;
    for (std::size_t alarm = 0; alarm < Zeb1MessageFields::kAlarmCount; ++alarm) {
        const auto byte = static_cast<std::uint8_t>(kFirstAlarmSetupByte + alarm / 2);
        const auto firstBit = static_cast<std::uint8_t>(4 * (alarm % 2));
        fields.m_alarmCondition[alarm].append(
            kAlarmConditionTexts[BitField{byte, firstBit, 2}.Read(payload)]);
        fields.m_alarmMode[alarm].append(
            kAlarmModeTexts[BitField{byte, static_cast<std::uint8_t>(firstBit + 2), 2}.Read(payload)]);
    }
}

}  // namespace

std::int32_t Zeb1MessageDecoder::ScaleCoordinate(std::int32_t raw, double scale) {
    int sign = 1;
    double degrees = raw * scale / kCoordinateDivisor;
    // Past the scale the field is the two's complement of a negative fraction.
    if (degrees > scale) {
        degrees = std::fabs(degrees - 2 * scale);
        sign = -1;
    }
    double whole = 0.0;
    const double fraction = std::modf(degrees, &whole);
    const auto minutes = static_cast<std::int32_t>(whole) * 60 + static_cast<std::int32_t>(fraction * 60);
    // The thousandths are fmod(fraction * 60000, 1000) truncated; for a
    // fraction that is never negative that is the integer remainder, at a
    // fraction of the cost.
    const auto result = minutes * 1000 + static_cast<std::int32_t>(fraction * 60000) % 1000;
    return result * sign;
}

Zeb1Outcome Zeb1MessageDecoder::Decode(const Payload& payload, Zeb1MessageFields& fields) {
    fields.ResetFields();
    Zeb1Outcome outcome;
    outcome.kind = static_cast<int>(kKind.Read(payload));
    switch (outcome.kind) {
        case 0:
            outcome.groups = {Zeb1Group::Position, Zeb1Group::Status};
            ReadPosition(payload, fields);
            ReadStatus(payload, fields);
            break;
        case 1:
            outcome.groups = {Zeb1Group::Position, Zeb1Group::UserData};
            ReadPosition(payload, fields);
            WriteUserData(payload, kPositionUserDataByte, fields.m_userData);
            break;
        case 2:
            outcome.groups = {Zeb1Group::UserData};
            WriteUserData(payload, 1, fields.m_userData);
            break;
        default:
            outcome.groups = {Zeb1Group::Setup};
            ReadSetup(payload, fields);
            break;
    }
    return outcome;
}
