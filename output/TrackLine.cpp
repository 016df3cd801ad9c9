#include "output/TrackLine.h"

#include <cmath>

#include "output/MapPosition.h"

namespace {

constexpr double kHalfTurn = 180.0;
constexpr double kTurn = 360.0;

// The step from `from` to `to` the shorter way round.
double ShorterStep(double from, double to) {
    double step = to - from;
    if (step > kHalfTurn) step -= kTurn;
    else if (step < -kHalfTurn) step += kTurn;
    return step;
}

// A position's own longitude, on the side that `reached` lies on: only the
// meridian itself has two names.
double OnSide(double longitude, double reached) {
    if (std::fabs(longitude) == kHalfTurn) return reached < 0 ? -kHalfTurn : kHalfTurn;
    return longitude;
}

void Keep(std::vector<TrackLine::Part>& parts, TrackLine::Part& part) {
    if (part.size() >= 2) parts.push_back(std::move(part));
    part.clear();
}

}  // namespace

// Each position's longitude is taken on the side of the part it lies in;
// a step that would take it beyond 180 (or -180) there crosses the meridian.
// A position on the meridian itself stays on the side it came from.
std::vector<TrackLine::Part> TrackLine::CutAtMeridian(const std::vector<Position>& track) {
    std::vector<Part> parts;
    if (track.empty()) return parts;
    Part part{track.front()};
    double onSide = track.front().longitude;
    for (std::size_t index = 1; index < track.size(); ++index) {
        const Position& before = track[index - 1];
        const Position& position = track[index];
        const double next = onSide + ShorterStep(before.longitude, position.longitude);
        const bool onMeridian = std::fabs(position.longitude) == kHalfTurn;
        const int east = onMeridian ? 0 : next > kHalfTurn ? 1 : next < -kHalfTurn ? -1 : 0;
        if (east != 0) {
            const double meridian = east * kHalfTurn;
            const double share = (meridian - onSide) / (next - onSide);
            const double latitude = before.latitude + share * (position.latitude - before.latitude);
            if (onSide != meridian) part.push_back({latitude, meridian});
            Keep(parts, part);
            part.push_back({latitude, -meridian});
        }
        onSide = OnSide(position.longitude, next);
        part.push_back({position.latitude, onSide});
    }
    Keep(parts, part);
    return parts;
}

std::vector<std::vector<std::size_t>> TrackLine::RunsOnOneSide(const std::vector<Position>& track) {
    std::vector<std::vector<std::size_t>> runs;
    for (std::size_t index = 0; index < track.size(); ++index) {
        const double longitude = MapPosition::HalfOpenLongitude(track[index].longitude);
        if (index == 0 ||
            std::fabs(longitude - MapPosition::HalfOpenLongitude(track[index - 1].longitude)) > kHalfTurn)
            runs.emplace_back();
        runs.back().push_back(index);
    }
    return runs;
}
