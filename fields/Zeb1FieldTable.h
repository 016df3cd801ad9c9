#pragma once

#include <cstdint>

#include "fields/FieldFamily.h"

// The fields of the ZEB-1 reading, which every payload has, as the ZEB-1
// page shows them: a section per control group, in the page's order.
class Zeb1FieldTable {
public:
    enum Section : std::uint8_t { kKind, kPosition, kStatus, kUserData, kSetup };

    static const FieldFamily& Family();
};
