#pragma once

#include <cstdint>

#include "fields/FieldFamily.h"

// The fields of the ZEB-3 report, as the report page shows them: the
// report's own, then a section per control group of the page, in its order.
class Zeb3FieldTable {
public:
    enum Section : std::uint8_t { kReport, kBit, kPosition, kCcConfirmation, kBeacon };

    static const FieldFamily& Family();

    // The caption of a control group's frame: "BIT", "Position", "C&C", "Beacon".
    static const char* GroupName(Zeb3Group group);
};
