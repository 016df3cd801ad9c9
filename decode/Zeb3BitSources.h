#pragma once

#include "decode/BitSource.h"
#include "decode/Payload.h"

// The values the report page shows, one per control.
enum class Zeb3Field {
    Tamper, PowerOn, BitScheduled, Commanded, PowerFault, GpsFault, ModemFault, MoteFault,
    BatteryLevel, DischargeRate, TransmitCount, BatteryLife,
    RawLatitude, RawLongitude, AdjustedLatitude, AdjustedLongitude, Valid, AntennaLost,
    PrevSuppressed, PositionScheduled, MotionDetected, Trigger1, Trigger2, Trigger3, Trigger4,
    SatelliteCount, CcConfirmation, Rejected, DateTime, SequenceNumber,
};

class Zeb3BitSources {
public:
    // The bits `field` is read from when `payload` is decoded as a ZEB-3
    // report; empty where the payload's kind does not show the field, or its
    // battery arrangement does not (a transmit count beside a discharge rate).
    static BitSource Of(const Payload& payload, Zeb3Field field);
};
