#pragma once

#include <cstddef>
#include <cstdint>

#include "decode/BitField.h"
#include "decode/Payload.h"
#include "decode/Zeb3ReportFields.h"

// Where a ZEB-3 report keeps its values. The decoder reads these rows and the
// bit-source descriptions are generated from them, so the two cannot disagree.
namespace Zeb3Layout {

using Row = FieldBits<Zeb3ReportFields, std::int32_t>;
using F = Zeb3ReportFields;

inline constexpr BitField kType{0, 0, 5};

// BIT report, type 16.
inline constexpr Row kBitLayout[] = {
    {&F::m_batteryLevel, {1, 0, 5}}, {&F::m_dischargeRate, {1, 5, 3}},
    {&F::m_tamper, {2, 7}},          {&F::m_powerOn, {2, 6}},
    {&F::m_bitScheduled, {2, 5}},    {&F::m_commanded, {2, 4}},
    {&F::m_powerFault, {2, 3}},      {&F::m_gpsFault, {2, 2}},
    {&F::m_modemFault, {2, 1}},      {&F::m_moteFault, {2, 0}},
};
// The 18-bit transmit count, high bits first, and the 12-bit battery life.
inline constexpr BitField kTransmitCount[] = {{3, 0, 2}, {4, 0, 8}, {5, 0, 8}};
inline constexpr BitField kBatteryLife[] = {{6, 0, 4}, {7, 0, 8}};

// Position report, type 17.
inline constexpr Row kPositionLayout[] = {
    {&F::m_valid, {3, 7}},           {&F::m_trigger4, {5, 3}},
    {&F::m_trigger3, {5, 4}},        {&F::m_trigger2, {5, 5}},
    {&F::m_trigger1, {5, 6}},        {&F::m_antennaLost, {5, 7}},
    {&F::m_positionScheduled, {8, 4}}, {&F::m_motionDetected, {8, 5}},
    {&F::m_prevSuppressed, {8, 7}},
};
inline constexpr BitField kSatelliteCode{8, 1, 3};

// Combined report, types 0 to 13 and 30: BIT flags and battery state in the
// bits that the position report uses otherwise.
inline constexpr Row kCombinedLayout[] = {
    {&F::m_bitScheduled, {0, 5}},    {&F::m_gpsFault, {0, 6}},
    {&F::m_powerFault, {0, 7}},      {&F::m_valid, {3, 7}},
    {&F::m_tamper, {4, 7}},          {&F::m_batteryLevel, {5, 2, 5}},
    {&F::m_antennaLost, {5, 7}},     {&F::m_dischargeRate, {8, 1, 3}},
    {&F::m_positionScheduled, {8, 4}}, {&F::m_motionDetected, {8, 5}},
    {&F::m_trigger1, {8, 6}},        {&F::m_prevSuppressed, {8, 7}},
};

// C&C confirmation, type 18: a digit count, then digits of four bits, high
// half of each byte first.
inline constexpr BitField kRejected{0, 5};
inline constexpr BitField kDigitCount{1, 0, 8};
inline constexpr std::size_t kFirstDigitByte = 2;
inline constexpr int kMaxDigits = 2 * (kPayloadSize - kFirstDigitByte);

constexpr BitField CcDigit(int index) {
    return {static_cast<std::uint8_t>(kFirstDigitByte + static_cast<std::size_t>(index / 2)),
            static_cast<std::uint8_t>(index % 2 == 0 ? 4 : 0), 4};
}

// Beacon, type 20: month, day, year, hour, minute, second in text order.
inline constexpr BitField kBeaconDateTime[] = {{3, 4, 4}, {7, 0, 5}, {6, 1, 7},
                                               {1, 2, 5}, {4, 0, 6}, {8, 1, 6}};
inline constexpr BitField kSequenceNumber[] = {{2, 0, 8}, {5, 0, 8}};

// The packed coordinate of position and combined reports.
struct PackedCoordinate {
    BitField sign, degrees, minutes, thousandthsHigh, thousandthsLow;
};
inline constexpr PackedCoordinate kLatitude{{8, 0}, {4, 0, 7}, {3, 0, 6}, {1, 0, 2}, {2, 0, 8}};
inline constexpr PackedCoordinate kLongitude{{3, 6}, {7, 0, 8}, {1, 2, 6}, {5, 0, 2}, {6, 0, 8}};

}  // namespace Zeb3Layout
