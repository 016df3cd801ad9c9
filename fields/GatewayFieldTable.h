#pragma once

#include <cstdint>

#include "fields/FieldFamily.h"

// The fields that the satellite service's mail gives a message besides its
// payload: the device and the message's number, the mail's Subject and Date,
// the session and the network's own estimate of where the device was. Only a message read from a mail has them;
// how its position compares with the network's is a field of each reading.
class GatewayFieldTable {
public:
    enum Section : std::uint8_t { kMail };

    // Notes beyond this many are not listed; a mail has one per line of the
    // gateway's at most, and two for its attachment's name.
    static constexpr std::uint8_t kNoteCount = 16;

    static const FieldFamily& Family();
};
