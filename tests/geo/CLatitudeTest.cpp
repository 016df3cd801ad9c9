/*
 * Checks that a latitude built from a number or from text keeps its kind, signed value and written
 * form. Values count thousandths of a minute, south negative: 45-15.250S is -((45 * 60 + 15) *
 * 1000 + 250) = -2715250.
 */
#include <gtest/gtest.h>

#include "geo/CLatitude.h"

namespace {

TEST(CLatitude, IsALatitudeOfItsValue) {
    const CLatitude latitude(-2715250);
    EXPECT_EQ(latitude.GetKind(), CCoordinate::kLatitudeKind);
    EXPECT_EQ(latitude.GetSignedValue(), -2715250);
    EXPECT_EQ(latitude.Format(), "45-15.250S");
}

TEST(CLatitude, RefusedValueLeavesZero) {
    // 5400000 is 90 degrees. A refused value leaves no trace of its sign, so -5400000 gives 'N' as
    // well.
    for (std::int32_t value : {5400000, -5400000}) {
        const CLatitude latitude(value);
        EXPECT_EQ(latitude.GetSign(), 1);
        EXPECT_EQ(latitude.GetMagnitude(), 0);
        EXPECT_EQ(latitude.GetHemisphere(), 'N');
    }
}

TEST(CLatitude, FromText) {
    EXPECT_EQ(CLatitude(std::string_view("45-15.250N")).GetSignedValue(), 2715250);

    const CLatitude unreadable(std::string_view("45-60.000N"));
    EXPECT_EQ(unreadable.GetKind(), CCoordinate::kLatitudeKind);
    EXPECT_EQ(unreadable.GetSignedValue(), 0);
    EXPECT_EQ(unreadable.GetHemisphere(), 'N');

    // The letter decides the kind.
    const CLatitude east(std::string_view("10-00.000E"));
    EXPECT_EQ(east.GetKind(), CCoordinate::kLongitudeKind);
    EXPECT_EQ(east.GetSignedValue(), 600000);
    EXPECT_EQ(east.Format(), "10-00.000E");
}

}  // namespace
