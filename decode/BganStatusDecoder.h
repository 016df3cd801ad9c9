#pragma once

#include "decode/BganStatusFields.h"
#include "decode/Payload.h"

class BganStatusDecoder {
public:
    static constexpr int kMessageType = 14;

    // True when byte 0 bits 0 to 4 hold 14; only then are `fields` replaced.
    // Any other payload leaves them as they are.
    static bool Decode(const Payload& payload, BganStatusFields& fields);
};
