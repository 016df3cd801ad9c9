#pragma once

#include <array>
#include <cstdint>
#include <string>

// The values of one ZEB-1 message as the ZEB-1 page shows them. Per-alarm
// arrays hold alarm 1 first; m_rfChannel holds channels A, B, C, D.
struct Zeb1MessageFields {
    static constexpr std::size_t kAlarmCount = 4;
    static constexpr std::size_t kChannelCount = 4;

    std::uint32_t m_geoFenceZone = 0;
    std::uint32_t m_gpsFailCount = 0;
    std::int32_t m_fix3D = 0;
    std::int32_t m_latitude = 0;
    std::int32_t m_longitude = 0;
    std::array<std::int32_t, kAlarmCount> m_alarmTriggered{};
    std::array<std::int32_t, kAlarmCount> m_alarmLevel{};
    std::array<std::int32_t, kAlarmCount> m_alarmMissed{};
    std::string m_userData;
    std::array<std::int32_t, kChannelCount> m_rfChannel{};
    std::string m_transmitPower;
    std::uint32_t m_transmitCount = 0;
    std::uint32_t m_minInterval = 0;
    std::uint32_t m_maxInterval = 0;
    std::array<std::string, kAlarmCount> m_alarmCondition;
    std::array<std::string, kAlarmCount> m_alarmMode;
    std::uint32_t m_geoFenceZones = 0;
    std::uint32_t m_rasZones = 0;

    // Every field back to its default.
    void ResetFields();

    friend bool operator==(const Zeb1MessageFields&, const Zeb1MessageFields&) = default;
};
