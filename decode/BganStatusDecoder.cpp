/*
 * Decodes a BGAN status message: after the type check, values that need joining or scaling are
 * read one by one and most others through the layout tables.
 */
#include "decode/BganStatusDecoder.h"

#include "decode/BganStatusLayout.h"

using namespace BganLayout;

namespace {

constexpr double kVoltageTenths = 10.0;

// The first run holds the high bits: 5 and 0x2C give 5 << 8 | 44 = 1324.
std::uint32_t ReadOnTime(const Payload& payload, const BitField (&runs)[2]) {
    return runs[0].Read(payload) << runs[1].width | runs[1].Read(payload);
}

}  // namespace

bool BganStatusDecoder::Decode(const Payload& payload, BganStatusFields& fields) {
    if (kType.Read(payload) != kMessageType) return false;
    fields.m_armOnTime = ReadOnTime(payload, kArmOnTime);
    fields.m_coolerOnTime = ReadOnTime(payload, kCoolerOnTime);
    // Sent in tenths: a raw 125 gives 12.5.
    fields.m_voltage = kVoltage.Read(payload) / kVoltageTenths;
    ReadFields(payload, kCountLayout, fields);
    ReadFields(payload, kFlagLayout, fields);
    for (std::size_t i = 0; i < BganStatusFields::kAudioBitCount; ++i)
        fields.m_audioBits[i] = static_cast<std::int32_t>(AudioBit(i).Read(payload));
    return true;
}
