#pragma once

#include <cstddef>

#include "decode/BitSource.h"
#include "decode/Payload.h"

// The values the ZEB-1 page shows, one per control. The per-alarm fields
// take the alarm's index (0 for alarm 1), RfChannel the channel's (0 for A).
enum class Zeb1Field {
    Latitude, Longitude, Fix3D, GpsFailCount, GeoFenceZone, AlarmTriggered, AlarmLevel,
    AlarmMissed, UserData, RfChannel, TransmitPower, TransmitCount, MinInterval, MaxInterval,
    AlarmCondition, AlarmMode, GeoFenceZones, RasZones,
};

class Zeb1BitSources {
public:
    // The bits `field` is read from when `payload` is decoded as a ZEB-1
    // message; empty where the payload's kind does not show the field or
    // `index` is past the alarms or channels.
    static BitSource Of(const Payload& payload, Zeb1Field field, std::size_t index = 0);
};
