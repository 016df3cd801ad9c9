// The kept texts of coordinate values are those the coordinate functions
// give, whatever came before: a value kept as a latitude is no longitude,
// and a value pushed out is made again.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "geo/CCoordinate.h"
#include "geo/CoordinateText.h"
#include "geo/DecimalDegrees.h"
#include "report/CoordinateTexts.h"
#include "report/DegreesText.h"

namespace {

TEST(CoordinateTexts, AreTheCoordinateFunctionsTexts) {
    const std::vector<std::int32_t> values = {0, 1, -1, 5399999, -5399999, 10799999, 3429512,
                                              -123870, 0, 1, 5400000, INT32_MIN, INT32_MAX, 0};
    CoordinateTexts texts;
    for (int round = 0; round < 3; ++round) {
        for (std::int32_t value : values) {
            SCOPED_TRACE(value);
            const CoordinateTexts::Texts latitude = texts.Of(value, FieldKind::Latitude);
            EXPECT_EQ(latitude.shown, LatitudeText(value));
            EXPECT_EQ(latitude.degrees,
                      DegreesText(DecimalDegrees(value, CCoordinate::kLatitudeKind)));
            const CoordinateTexts::Texts& longitude = texts.Of(value, FieldKind::Longitude);
            EXPECT_EQ(longitude.shown, LongitudeText(value));
            EXPECT_EQ(longitude.degrees,
                      DegreesText(DecimalDegrees(value, CCoordinate::kLongitudeKind)));
        }
    }
}

}  // namespace
