#include "geo/CoordinatePlace.h"

#include <gtest/gtest.h>

#include <string>

#include "geo/CoordinateText.h"
#include "geo/DecimalDegrees.h"
#include "geo/FixedText.h"
#include "tests/geo/CoordinateEdges.h"

namespace {

class CoordinateEdgeTest : public testing::TestWithParam<CoordinateEdge> {};

// The text a page shows, the place and the degrees of every edge value agree:
// a value has degrees exactly when it is a place.
TEST_P(CoordinateEdgeTest, TextPlaceAndDegreesAgree) {
    const CoordinateEdge& edge = GetParam();
    for (const int sign : {+1, -1}) {
        const std::int32_t value = edge.Value(sign);
        SCOPED_TRACE(value);
        const bool latitude = edge.kind == CCoordinate::kLatitudeKind;
        EXPECT_EQ(latitude ? LatitudeText(value) : LongitudeText(value), edge.Text(sign));
        EXPECT_EQ(PlaceOf(value, edge.kind), edge.place);
        const auto degrees = DecimalDegrees(value, edge.kind);
        EXPECT_EQ(degrees.has_value(), edge.place == CoordinatePlace::Place);
        EXPECT_EQ(degrees ? FixedText(*degrees, 6) : std::string(), edge.Degrees(sign));
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, CoordinateEdgeTest, testing::ValuesIn(kCoordinateEdges),
                         [](const testing::TestParamInfo<CoordinateEdge>& info) { return info.param.name; });

TEST(CoordinatePlace, TheLargestMagnitudesAreOutOfRange) {
    for (const std::int32_t kind : {kEdgeLatitude, kEdgeLongitude}) {
        EXPECT_EQ(PlaceOf(INT32_MAX, kind), CoordinatePlace::OutOfRange);
        EXPECT_EQ(PlaceOf(INT32_MIN, kind), CoordinatePlace::OutOfRange);
    }
}

// A position is a place only when both values are; the invalid-position
// value names the reason before the range does.
TEST(CoordinatePlace, APositionIsAPlaceWhenBothValuesAre) {
    constexpr std::int32_t kPlace = 600000, kInvalidLat = 5399999, kInvalidLon = -10799999;
    constexpr std::int32_t kBeyondLat = 5400000, kBeyondLon = 10800001;
    EXPECT_EQ(PositionPlaceOf(kPlace, -10800000), CoordinatePlace::Place);
    EXPECT_EQ(PositionPlaceOf(kInvalidLat, kPlace), CoordinatePlace::InvalidPosition);
    EXPECT_EQ(PositionPlaceOf(kPlace, kInvalidLon), CoordinatePlace::InvalidPosition);
    EXPECT_EQ(PositionPlaceOf(kBeyondLat, kPlace), CoordinatePlace::OutOfRange);
    EXPECT_EQ(PositionPlaceOf(kPlace, kBeyondLon), CoordinatePlace::OutOfRange);
    EXPECT_EQ(PositionPlaceOf(kBeyondLat, kInvalidLon), CoordinatePlace::InvalidPosition);
    EXPECT_EQ(PositionPlaceOf(kInvalidLat, kBeyondLon), CoordinatePlace::InvalidPosition);
}

}  // namespace
