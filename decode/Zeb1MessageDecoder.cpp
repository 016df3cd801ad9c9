#include "decode/Zeb1MessageDecoder.h"

#include <array>
#include <cmath>
#include <string_view>

#include "decode/HexDigits.h"
#include "decode/Zeb1MessageLayout.h"

using namespace Zeb1Layout;

namespace {

// One unit of a 24-bit coordinate field is scale / 2^23 degrees.
constexpr double kCoordinateDivisor = 8388608.0;

constexpr std::array<std::string_view, 2> kTransmitPowerTexts{"Low", "High"};
constexpr std::array<std::string_view, 4> kAlarmConditionTexts{"Disabled", "Falling Edge",
                                                               "Rising Edge", "Any Edge"};
constexpr std::array<std::string_view, 4> kAlarmModeTexts{"Disable Fix", "Enable Fix",
                                                          "Override @ 12 Hrs", "Override @ 24 Hrs"};

constexpr std::uint32_t kIntervalUnit = 5;

constexpr std::int32_t Field24(const Payload& payload, const BitField (&runs)[3]) {
    return static_cast<std::int32_t>(runs[0].Read(payload) << 16 | runs[1].Read(payload) << 8 |
                                     runs[2].Read(payload));
}

void ReadPosition(const Payload& payload, Zeb1MessageFields& fields) {
    fields.m_latitude = Zeb1MessageDecoder::ScaleCoordinate(Field24(payload, kLatitude),
                                                            Zeb1MessageDecoder::kLatitudeScale);
    fields.m_longitude = Zeb1MessageDecoder::ScaleCoordinate(Field24(payload, kLongitude),
                                                             Zeb1MessageDecoder::kLongitudeScale);
}

void ReadStatus(const Payload& payload, Zeb1MessageFields& fields) {
    ReadFields(payload, kStatusLayout, fields);
    fields.m_fix3D = static_cast<std::int32_t>(kFix3D.Read(payload));
    for (std::size_t alarm = 0; alarm < Zeb1MessageFields::kAlarmCount; ++alarm) {
        fields.m_alarmMissed[alarm] = static_cast<std::int32_t>(AlarmMissed(alarm).Read(payload));
        fields.m_alarmTriggered[alarm] = static_cast<std::int32_t>(AlarmTriggered(alarm).Read(payload));
        fields.m_alarmLevel[alarm] = static_cast<std::int32_t>(AlarmLevel(alarm).Read(payload));
    }
}

// The user data of kinds 1 and 2: "0x", then byte 0 bits 2 to 7, then the
// bytes from `firstByte` on, two lower-case digits each.
void WriteUserData(const Payload& payload, std::size_t firstByte, std::string& text) {
    char digits[2 + 2 * kPayloadSize];
    char* end = digits;
    *end++ = '0';
    *end++ = 'x';
    end = WriteHexByte(end, static_cast<std::uint8_t>(kUserDataHead.Read(payload)), LetterCase::Lower);
    for (std::size_t i = firstByte; i < kPayloadSize; ++i)
        end = WriteHexByte(end, payload[i], LetterCase::Lower);
    // The text was cleared by the reset; appending keeps GCC 12 at -O3 from
    // taking an assignment for an overlapping copy.
    text.append(digits, end);
}

void ReadSetup(const Payload& payload, Zeb1MessageFields& fields) {
    for (std::size_t channel = 0; channel < Zeb1MessageFields::kChannelCount; ++channel)
        fields.m_rfChannel[channel] = static_cast<std::int32_t>(RfChannel(channel).Read(payload));
    // The texts were emptied by the reset and keep their storage.
    fields.m_transmitPower.append(kTransmitPowerTexts[kTransmitPower.Read(payload)]);
    ReadFields(payload, kSetupLayout, fields);
    fields.m_minInterval = kMinInterval.Read(payload) * kIntervalUnit;
    fields.m_maxInterval = kMaxInterval.Read(payload) * kIntervalUnit;
    for (std::size_t alarm = 0; alarm < Zeb1MessageFields::kAlarmCount; ++alarm) {
        fields.m_alarmCondition[alarm].append(kAlarmConditionTexts[AlarmCondition(alarm).Read(payload)]);
        fields.m_alarmMode[alarm].append(kAlarmModeTexts[AlarmMode(alarm).Read(payload)]);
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
            WriteUserData(payload, kUserDataByte, fields.m_userData);
            break;
        default:
            outcome.groups = {Zeb1Group::Setup};
            ReadSetup(payload, fields);
            break;
    }
    return outcome;
}
