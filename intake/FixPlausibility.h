#pragma once

#include <optional>

#include "fields/FixCheck.h"
#include "fields/GatewayFields.h"

// Is the device's own fix plausible? The network's radius is an estimate (a
// circular error probable), not a bound: the network locates a unit within
// 10 km only about four times in five, and its error is an ellipse that can
// be far longer east-west than north-south. So the circle is widened to
// three times the radius, which under a circular normal error leaves out
// fewer than two honest fixes in a thousand, plus 10 km for a radius given in
// whole kilometres and for a device that moved between its fix and the
// session. A fix outside even that is stale, wrong or forged, and is what
// an operator looks at first.
class FixPlausibility {
public:
    static constexpr double kRadiusFactor = 3.0;
    static constexpr double kMarginKm = 10.0;
    static constexpr double kEarthRadiusKm = 6371.0088;  // the mean radius (IUGG)

    // nullopt when the gateway gave no location.
    static std::optional<FixCheck> Check(const GatewayFields& gateway, double latitude,
                                         double longitude);

    // The great-circle distance between two points in decimal degrees.
    static double DistanceKm(double latitude1, double longitude1, double latitude2,
                             double longitude2);

    // The widened circle's radius for a network radius.
    static double LimitKm(double cepRadiusKm) { return kRadiusFactor * cepRadiusKm + kMarginKm; }
};
