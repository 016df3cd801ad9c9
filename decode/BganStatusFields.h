#pragma once

#include <array>
#include <cstdint>

// The values of one BGAN status message as the BGAN page shows them. Flags
// hold 0 or 1; m_audioBits runs from channel 1's first bit to channel 4's
// second bit.
struct BganStatusFields {
    static constexpr std::size_t kAudioBitCount = 8;

    std::uint32_t m_armOnTime = 0;
    std::uint32_t m_coolerOnTime = 0;
    std::uint32_t m_connectionStatus = 0;
    std::uint32_t m_signalStrength = 0;
    double m_voltage = 0.0;
    std::uint32_t m_triggerCount = 0;
    std::uint32_t m_downlinkCount = 0;
    std::int32_t m_originatedByBgan = 0;
    std::int32_t m_internalSupplyActive = 0;
    std::int32_t m_armFail = 0;
    std::int32_t m_antennaLoss = 0;
    std::int32_t m_motion = 0;
    std::int32_t m_tamper = 0;
    std::array<std::int32_t, kAudioBitCount> m_audioBits{};

    friend bool operator==(const BganStatusFields&, const BganStatusFields&) = default;
};
