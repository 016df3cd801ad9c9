#include <gtest/gtest.h>

#include "intake/FixPlausibility.h"

namespace {

GatewayFields Network(double latitude, double longitude, std::optional<double> radius) {
    GatewayFields fields;
    fields.location = NetworkLocation{latitude, longitude};
    fields.cepRadiusKm = radius;
    return fields;
}

TEST(FixPlausibility, DistanceIsTheGreatCircles) {
    // A degree of a great circle on the mean sphere, a quarter of the way
    // round, and half of it across the antimeridian.
    EXPECT_NEAR(FixPlausibility::DistanceKm(0, 0, 1, 0), 111.195, 0.001);
    EXPECT_NEAR(FixPlausibility::DistanceKm(0, 0, 0, 90), 10007.557, 0.001);
    EXPECT_NEAR(FixPlausibility::DistanceKm(0, 179.5, 0, -179.5), 111.195, 0.001);
    EXPECT_NEAR(FixPlausibility::DistanceKm(90, 0, -90, 0), 20015.115, 0.001);
    EXPECT_EQ(FixPlausibility::DistanceKm(57.1, -2.1, 57.1, -2.1), 0);
}

TEST(FixPlausibility, WithinThreeRadiiAndTenKilometres) {
    // 0.3 degrees of latitude is 33.4 km; the circle of radius 3 is widened
    // to 19 km, that of radius 8 to 34 km.
    const struct {
        double radius;
        double latitude;
        bool within;
    } cases[] = {
        {3, 57.0, true}, {3, 57.17, true}, {3, 57.18, false}, {3, 57.3, false},
        {8, 57.3, true}, {0, 57.08, true}, {0, 57.1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.latitude);
        const auto check = FixPlausibility::Check(Network(57.0, -2.0, c.radius), c.latitude, -2.0);
        ASSERT_TRUE(check);
        EXPECT_EQ(check->withinCircle, c.within) << check->distanceKm;
    }
}

TEST(FixPlausibility, NeedsTheNetworksLocationAndForTheCircleItsRadius) {
    EXPECT_FALSE(FixPlausibility::Check(GatewayFields(), 57.0, -2.0));
    const auto check = FixPlausibility::Check(Network(57.0, -2.0, std::nullopt), 58.0, -2.0);
    ASSERT_TRUE(check);
    EXPECT_NEAR(check->distanceKm, 111.195, 0.001);
    EXPECT_FALSE(check->withinCircle);
}

}  // namespace
