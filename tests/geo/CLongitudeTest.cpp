/*
 * Checks longitudes built from a number, which may exceed 180 degrees, and from text, where 180 is
 * refused. Unreadable text leaves a longitude of zero, while a latitude's letter turns the object
 * into a latitude.
 */
#include <gtest/gtest.h>

#include "geo/CLongitude.h"

namespace {

TEST(CLongitude, IsALongitudeOfAnyValue) {
    // 12000000 / 60000 = 200 degrees, kept without wrapping.
    const CLongitude longitude(-12000000);
    EXPECT_EQ(longitude.GetKind(), CCoordinate::kLongitudeKind);
    EXPECT_EQ(longitude.GetSignedValue(), -12000000);
    EXPECT_EQ(longitude.Format(), "200-00.000W");
}

TEST(CLongitude, FromText) {
    EXPECT_EQ(CLongitude(std::string_view("122 35 123W")).GetSignedValue(), -7355123);

    const CLongitude unreadable(std::string_view("180-00.000E"));
    EXPECT_EQ(unreadable.GetKind(), CCoordinate::kLongitudeKind);
    EXPECT_EQ(unreadable.GetSignedValue(), 0);
    EXPECT_EQ(unreadable.GetHemisphere(), 'E');

    const CLongitude south(std::string_view("45-30S"));
    EXPECT_EQ(south.GetKind(), CCoordinate::kLatitudeKind);
    EXPECT_EQ(south.GetSignedValue(), -2730000);
}

}  // namespace
