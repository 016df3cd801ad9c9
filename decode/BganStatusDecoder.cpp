#include "decode/BganStatusDecoder.h"

#include "decode/BitField.h"

namespace {

using F = BganStatusFields;

constexpr BitField kType{0, 0, 5};
constexpr BitField kArmOnTimeHigh{0, 5, 3};
constexpr BitField kCoolerOnTimeHigh{3, 0, 3};
constexpr double kVoltageTenths = 10.0;

constexpr FieldBits<F, std::uint32_t> kCountLayout[] = {
    {&F::m_connectionStatus, {3, 6, 2}},
    {&F::m_signalStrength, {5, 0, 7}},
    {&F::m_triggerCount, {7, 0, 7}},
    {&F::m_downlinkCount, {8, 0, 7}},
};

constexpr FieldBits<F, std::int32_t> kFlagLayout[] = {
    {&F::m_originatedByBgan, {3, 3}}, {&F::m_internalSupplyActive, {3, 4}},
    {&F::m_armFail, {3, 5}},          {&F::m_antennaLoss, {7, 7}},
    {&F::m_motion, {5, 7}},           {&F::m_tamper, {8, 7}},
};

// Byte 6 from its most significant bit down: channel 1 first bit first.
constexpr std::size_t kAudioByte = 6;

}  // namespace

bool BganStatusDecoder::Decode(const Payload& payload, BganStatusFields& fields) {
    if (kType.Read(payload) != kMessageType) return false;
    fields.m_armOnTime = kArmOnTimeHigh.Read(payload) << 8 | payload[1];
    fields.m_coolerOnTime = kCoolerOnTimeHigh.Read(payload) << 8 | payload[4];
    fields.m_voltage = payload[2] / kVoltageTenths;
    ReadFields(payload, kCountLayout, fields);
    ReadFields(payload, kFlagLayout, fields);
    for (std::size_t i = 0; i < BganStatusFields::kAudioBitCount; ++i)
        fields.m_audioBits[i] = (payload[kAudioByte] >> (7 - i)) & 1;
    return true;
}
