#pragma once

#include <cstddef>
#include <vector>

// A --track line as the maps hold it: cut where it crosses the 180th
// meridian, so that no reader draws it the long way round the world. A step
// from one position to the next crosses the meridian when the shorter way
// between their longitudes passes it, that is when they lie more than 180
// degrees apart; exactly 180 apart, the line keeps to the longitudes as
// they are.
class TrackLine {
public:
    struct Position {
        double latitude;
        double longitude;  // -180 to 180
    };
    using Part = std::vector<Position>;

    // The line in parts of two positions or more, each on one side, as GeoJSON
    // (RFC 7946, 3.1.9) and KML draw it: where a step crosses, the part before
    // ends on the meridian at 180 (or -180) and the next begins on it at -180
    // (or 180), at the latitude where the straight step meets it. A single
    // part is the whole line as it was.
    static std::vector<Part> CutAtMeridian(const std::vector<Position>& track);

    // The indexes of the positions in runs on one side, as GPX segments hold
    // only the positions themselves: a run ends where the next position's
    // longitude lies more than 180 degrees from the last's, with 180 counted
    // as -180, as GPX writes it. A run may hold one position.
    static std::vector<std::vector<std::size_t>> RunsOnOneSide(const std::vector<Position>& track);
};
