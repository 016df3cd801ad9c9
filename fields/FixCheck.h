#pragma once

#include <optional>

// How a message's position compares with where the network placed the
// device for its session.
struct FixCheck {
    double distanceKm = 0;             // on the sphere, from the network's location
    std::optional<bool> withinCircle;  // within the widened circle; unknown without a radius
};
