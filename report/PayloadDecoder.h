#pragma once

#include <cstdint>

#include "fields/DecodedMessage.h"

// Runs the decoders in the one order that the window and the command-line
// decoder share: ZEB-1 always, then ZEB-3, and the BGAN status decode only
// for a payload that is no ZEB-3 report. The result names the page to show.
class PayloadDecoder {
public:
    // Bias in signed thousandths of an arc-minute, as the report page holds it.
    static void Decode(const Payload& payload, std::int32_t biasLatitude,
                       std::int32_t biasLongitude, DecodedMessage& message);
};
