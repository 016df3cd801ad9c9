#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "output/MapPosition.h"

// What a map placed and what it left off, by reason: a value for each front
// end to word in its own voice.
struct MapTally {
    std::size_t placed = 0;
    std::array<std::size_t, kMapSkipCount> leftOff{};  // by MapSkip
    bool trackAsked = false;
    std::size_t trackPoints = 0;

    std::size_t LeftOffCount() const;
    // A track was asked for, and fewer than two positions made it.
    bool TrackMissing() const { return trackAsked && trackPoints < 2; }
    // "2 of 6 messages left off the map: 1 without a position, 1 without a
    // valid fix"; empty when none was left off.
    std::string LeftOffText() const;
    static constexpr const char* kTrackMissingText = "no track: a line needs two positions on the map";
};
