/*
 * Answers which payload bits a BGAN value is read from. Of checks the message type, takes the
 * split on-times, the voltage and the audio bits straight from the layout constants, and leaves
 * the rest to FromRows, which finds the field's member in kRowMembers and collects the layout rows
 * that fill it.
 */
#include "decode/BganBitSources.h"

#include "decode/BganStatusDecoder.h"
#include "decode/BganStatusLayout.h"

using namespace BganLayout;

namespace {

// One of the two member pointers is set and the other is null; a null one matches no layout row,
// so FromRows can search both tables for every entry.
struct RowMember {
    BganField field;
    std::uint32_t F::*count;
    std::int32_t F::*flag;
};
constexpr RowMember kRowMembers[] = {
    {BganField::ConnectionStatus, &F::m_connectionStatus, nullptr},
    {BganField::SignalStrength, &F::m_signalStrength, nullptr},
    {BganField::TriggerCount, &F::m_triggerCount, nullptr},
    {BganField::DownlinkCount, &F::m_downlinkCount, nullptr},
    {BganField::OriginatedByBgan, nullptr, &F::m_originatedByBgan},
    {BganField::InternalSupplyActive, nullptr, &F::m_internalSupplyActive},
    {BganField::ArmFail, nullptr, &F::m_armFail},
    {BganField::AntennaLoss, nullptr, &F::m_antennaLoss},
    {BganField::Motion, nullptr, &F::m_motion},
    {BganField::Tamper, nullptr, &F::m_tamper},
};

BitSource FromRows(BganField field) {
    BitSource source;
    for (const RowMember& entry : kRowMembers) {
        if (entry.field != field) continue;
        for (const auto& row : kCountLayout)
            if (row.field == entry.count) source.Add(row.bits);
        for (const auto& row : kFlagLayout)
            if (row.field == entry.flag) source.Add(row.bits);
    }
    return source;
}

}  // namespace

BitSource BganBitSources::Of(const Payload& payload, BganField field, std::size_t index) {
    if (kType.Read(payload) != BganStatusDecoder::kMessageType) return {};
    switch (field) {
        case BganField::ArmOnTime: return {kArmOnTime[0], kArmOnTime[1]};
        case BganField::CoolerOnTime: return {kCoolerOnTime[0], kCoolerOnTime[1]};
        case BganField::Voltage: return {kVoltage};
        case BganField::AudioBit:
            // The check comes before AudioBit, whose 7 - index would wrap for index 8 and give bit
            // 255.
            return index < BganStatusFields::kAudioBitCount ? BitSource{AudioBit(index)} : BitSource{};
        default: return FromRows(field);
    }
}
