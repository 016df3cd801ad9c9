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

}  // namespace

// A position on the meridian itself stays on the side it comes from: only
// the meridian has two names, and a step onto it crosses nothing.
TrackLine::Crossing TrackLine::Step(const Position& before, double& onSide, const Position& position) {
    const double reached = onSide + ShorterStep(before.longitude, position.longitude);
    const bool onMeridian = std::fabs(position.longitude) == kHalfTurn;
    const int side = onMeridian ? 0 : reached > kHalfTurn ? 1 : reached < -kHalfTurn ? -1 : 0;
    Crossing crossing{side, 0};
    if (side != 0) {
        const double share = (side * kHalfTurn - onSide) / (reached - onSide);
        crossing.latitude = before.latitude + share * (position.latitude - before.latitude);
    }
    onSide = onMeridian ? (reached < 0 ? -kHalfTurn : kHalfTurn) : position.longitude;
    return crossing;
}

bool TrackLine::StartsSegment(const Position& before, const Position& position) {
    return std::fabs(MapPosition::HalfOpenLongitude(position.longitude) -
                     MapPosition::HalfOpenLongitude(before.longitude)) > kHalfTurn;
}
