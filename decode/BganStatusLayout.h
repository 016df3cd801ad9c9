#pragma once

#include <cstddef>
#include <cstdint>

#include "decode/BitField.h"
#include "decode/BganStatusFields.h"

// Where a BGAN status message keeps its values. The decoder reads these rows
// and the bit-source descriptions are generated from them.
namespace BganLayout {

using F = BganStatusFields;

inline constexpr BitField kType{0, 0, 5};
// The 11-bit on-times, high bits first.
inline constexpr BitField kArmOnTime[] = {{0, 5, 3}, {1, 0, 8}};
inline constexpr BitField kCoolerOnTime[] = {{3, 0, 3}, {4, 0, 8}};
inline constexpr BitField kVoltage{2, 0, 8};

inline constexpr FieldBits<F, std::uint32_t> kCountLayout[] = {
    {&F::m_connectionStatus, {3, 6, 2}},
    {&F::m_signalStrength, {5, 0, 7}},
    {&F::m_triggerCount, {7, 0, 7}},
    {&F::m_downlinkCount, {8, 0, 7}},
};

inline constexpr FieldBits<F, std::int32_t> kFlagLayout[] = {
    {&F::m_originatedByBgan, {3, 3}}, {&F::m_internalSupplyActive, {3, 4}},
    {&F::m_armFail, {3, 5}},          {&F::m_antennaLoss, {7, 7}},
    {&F::m_motion, {5, 7}},           {&F::m_tamper, {8, 7}},
};

// Byte 6 from its most significant bit down: channel 1 first bit first.
constexpr BitField AudioBit(std::size_t index) {
    return {6, static_cast<std::uint8_t>(7 - index)};
}

}  // namespace BganLayout
