#pragma once

#include <cstdint>

#include "decode/GroupList.h"
#include "decode/Payload.h"
#include "decode/Zeb1MessageFields.h"

// The ZEB-1 page's control groups.
enum class Zeb1Group { Position, Status, UserData, Setup };

// What the ZEB-1 page applies after a decode: the message kind (byte 0 bits
// 0 and 1) and the groups to enable, in order.
struct Zeb1Outcome {
    int kind = 0;
    GroupList<Zeb1Group> groups;
};

class Zeb1MessageDecoder {
public:
    static constexpr double kLatitudeScale = 90.0;
    static constexpr double kLongitudeScale = 180.0;

    // Resets `fields` and fills them from `payload`. Every payload is a ZEB-1
    // message of one of the four kinds.
    static Zeb1Outcome Decode(const Payload& payload, Zeb1MessageFields& fields);

    // A 24-bit coordinate field (0 to 16777215), a signed fraction of `scale`
    // degrees, in thousandths of an arc-minute. The magnitude is truncated and
    // the sign applied afterwards.
    static std::int32_t ScaleCoordinate(std::int32_t raw, double scale);
};
