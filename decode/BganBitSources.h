#pragma once

#include <cstddef>

#include "decode/BitSource.h"
#include "decode/Payload.h"

// The values the BGAN page shows, one per control; AudioBit takes the index
// of BganStatusFields::m_audioBits.
enum class BganField {
    ArmOnTime, CoolerOnTime, ConnectionStatus, SignalStrength, Voltage, TriggerCount,
    DownlinkCount, OriginatedByBgan, InternalSupplyActive, ArmFail, AntennaLoss, Motion, Tamper,
    AudioBit,
};

class BganBitSources {
public:
    // The bits `field` is read from; empty when `payload` is no BGAN status
    // message or `index` is past the audio bits.
    static BitSource Of(const Payload& payload, BganField field, std::size_t index = 0);
};
