#pragma once

#include <cstddef>

// A --track line as the maps hold it: cut where it crosses the 180th
// meridian, so that no reader draws it the long way round the world. A step
// from one position to the next crosses the meridian when the shorter way
// between their longitudes passes it, that is when they lie more than 180
// degrees apart; exactly 180 apart, the line keeps to the longitudes as
// they are. Nothing is copied: a track of any length is walked in place.
class TrackLine {
public:
    struct Position {
        double latitude;
        double longitude;  // -180 to 180
    };

    // Walks the line through `track` (a sequence of anything with a latitude
    // and a longitude), as GeoJSON (RFC 7946, 3.1.9) and KML draw it: calls
    // `vertex(position)` for each vertex in order and `newPart()` before each
    // part after the first. Where a step crosses, the part before ends on the
    // meridian at 180 (or -180) and the next begins on it at -180 (or 180), at
    // the latitude where the straight step meets it. Each part has two
    // vertices or more; a track of fewer than two positions draws nothing.
    template <class Track, class OnVertex, class OnNewPart>
    static void Draw(const Track& track, OnVertex&& vertex, OnNewPart&& newPart);

    // How many parts Draw makes of `track`.
    template <class Track>
    static std::size_t PartCount(const Track& track) {
        std::size_t parts = track.size() < 2 ? 0 : 1;
        Draw(track, [](const Position&) {}, [&parts] { ++parts; });
        return parts;
    }

    // Whether a GPX track, whose segments hold the positions themselves, starts
    // a segment at `position` after `before`: when their longitudes, 180
    // written as -180 as GPX writes it, lie more than 180 degrees apart.
    static bool StartsSegment(const Position& before, const Position& position);

private:
    // Where the step from `before` to `position` meets the meridian: side +1
    // at 180, -1 at -180, 0 when it does not cross. `onSide` holds the
    // longitude of `before` on the side of its part, and is given that of
    // `position` on the side it lands.
    struct Crossing {
        int side;
        double latitude;
    };
    static Crossing Step(const Position& before, double& onSide, const Position& position);

    template <class Point>
    static Position At(const Point& point) { return {point.latitude, point.longitude}; }
};

template <class Track, class OnVertex, class OnNewPart>
void TrackLine::Draw(const Track& track, OnVertex&& vertex, OnNewPart&& newPart) {
    if (track.size() < 2) return;
    double onSide = track[0].longitude;
    for (std::size_t index = 1; index < track.size(); ++index) {
        const double from = onSide;
        const Crossing crossing = Step(At(track[index - 1]), onSide, At(track[index]));
        const double meridian = 180.0 * crossing.side;
        // A line that leaves a position on the meridian begins the next part at it.
        const bool fromMeridian = crossing.side != 0 && from == meridian;
        if (index == 1 && !fromMeridian) vertex(At(track[0]));
        if (crossing.side != 0) {
            if (!fromMeridian) vertex(Position{crossing.latitude, meridian});
            if (index > 1 || !fromMeridian) newPart();
            vertex(Position{crossing.latitude, -meridian});
        }
        vertex(Position{track[index].latitude, onSide});
    }
}
