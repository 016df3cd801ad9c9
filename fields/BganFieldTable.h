#pragma once

#include <cstdint>

#include "fields/FieldFamily.h"

// The fields of the BGAN status message, as the BGAN page shows them.
class BganFieldTable {
public:
    enum Section : std::uint8_t { kStatus, kAudio };

    static const FieldFamily& Family();
};
