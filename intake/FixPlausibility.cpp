/*
 * Measures how far a device's own fix lies from the position the gateway reported and, when a
 * radius came with it, tells whether that distance falls inside the widened circle.
 */
#include "intake/FixPlausibility.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

}  // namespace

std::optional<FixCheck> FixPlausibility::Check(const GatewayFields& gateway, double latitude,
                                               double longitude) {
    if (!gateway.location) return std::nullopt;
    FixCheck check;
    check.distanceKm =
        DistanceKm(gateway.location->latitude, gateway.location->longitude, latitude, longitude);
    // Without a radius only the distance is filled in. A radius of 2 gives a limit of 3 * 2 + 10 =
    // 16 km, and exactly 16 still counts as within.
    if (gateway.cepRadiusKm) check.withinCircle = check.distanceKm <= LimitKm(*gateway.cepRadiusKm);
    return check;
}

// The haversine form, which stays exact for short distances.
double FixPlausibility::DistanceKm(double latitude1, double longitude1, double latitude2,
                                   double longitude2) {
    const double halfLatitude = std::sin(Radians(latitude2 - latitude1) / 2);
    const double halfLongitude = std::sin(Radians(longitude2 - longitude1) / 2);
    const double h = halfLatitude * halfLatitude + std::cos(Radians(latitude1)) *
                                                       std::cos(Radians(latitude2)) *
                                                       halfLongitude * halfLongitude;
    // For opposite points of the globe rounding can lift h just above 1, where asin would return
    // NaN, hence the cap.
    return 2 * kEarthRadiusKm * std::asin(std::min(1.0, std::sqrt(h)));
}
