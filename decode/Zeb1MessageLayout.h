#pragma once

#include <cstddef>
#include <cstdint>

#include "decode/BitField.h"
#include "decode/Zeb1MessageFields.h"

// Where a ZEB-1 message keeps its values. The decoder reads these rows and
// the bit-source descriptions are generated from them.
namespace Zeb1Layout {

using Row = FieldBits<Zeb1MessageFields, std::uint32_t>;
using F = Zeb1MessageFields;

inline constexpr BitField kKind{0, 0, 2};

// Kinds 0 and 1: 24-bit coordinates, high byte first.
inline constexpr BitField kLatitude[] = {{1, 0, 8}, {2, 0, 8}, {3, 0, 8}};
inline constexpr BitField kLongitude[] = {{4, 0, 8}, {5, 0, 8}, {6, 0, 8}};

// Kind 0: the status bits around the position.
inline constexpr Row kStatusLayout[] = {
    {&F::m_gpsFailCount, {0, 6, 2}},
    {&F::m_geoFenceZone, {8, 0, 6}},
};
inline constexpr BitField kFix3D{8, 7};

// Alarms 1 to 4: missed in byte 0 bits 2 to 5; triggered and level two bits
// each in byte 7.
constexpr BitField AlarmMissed(std::size_t alarm) {
    return {0, static_cast<std::uint8_t>(2 + alarm)};
}
constexpr BitField AlarmTriggered(std::size_t alarm) {
    return {7, static_cast<std::uint8_t>(2 * alarm)};
}
constexpr BitField AlarmLevel(std::size_t alarm) {
    return {7, static_cast<std::uint8_t>(2 * alarm + 1)};
}

// Kinds 1 and 2: the user data is byte 0 bits 2 to 7, then the bytes from
// the first user-data byte on.
inline constexpr BitField kUserDataHead{0, 2, 6};
inline constexpr std::size_t kPositionUserDataByte = 7;
inline constexpr std::size_t kUserDataByte = 1;

// Kind 3: the setup.
inline constexpr Row kSetupLayout[] = {
    {&F::m_transmitCount, {2, 0, 8}},
    {&F::m_geoFenceZones, {7, 0, 8}},
    {&F::m_rasZones, {8, 0, 8}},
};
inline constexpr BitField kTransmitPower{1, 7};
inline constexpr BitField kMinInterval{3, 0, 8};
inline constexpr BitField kMaxInterval{4, 0, 8};

// Channels A to D in byte 1 bits 0 to 3.
constexpr BitField RfChannel(std::size_t channel) {
    return {1, static_cast<std::uint8_t>(channel)};
}
// A half-byte per alarm from byte 5 on: condition low, mode high.
constexpr BitField AlarmCondition(std::size_t alarm) {
    return {static_cast<std::uint8_t>(5 + alarm / 2), static_cast<std::uint8_t>(4 * (alarm % 2)), 2};
}
constexpr BitField AlarmMode(std::size_t alarm) {
    return {static_cast<std::uint8_t>(5 + alarm / 2), static_cast<std::uint8_t>(4 * (alarm % 2) + 2), 2};
}

}  // namespace Zeb1Layout
