/*
 * Checks the turning of signed thousandths of a minute into decimal degrees, as printed with six
 * decimals. A table pairs a value and its kind with the expected text, or with nullptr where there
 * must be no result, and a separate loop compares neighbouring values on both sides of zero.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "geo/CCoordinate.h"
#include "geo/DecimalDegrees.h"
#include "geo/FixedText.h"

namespace {

constexpr std::int32_t kLat = CCoordinate::kLatitudeKind;
constexpr std::int32_t kLon = CCoordinate::kLongitudeKind;

struct DegreesCase {
    const char* name;
    std::int32_t value;
    std::int32_t kind;
    const char* degrees;  // six decimals, or nullptr for none
};

// Becomes part of the test's name, so each row's name must be unique and hold only letters, digits
// or underscores.
std::string PrintCase(const testing::TestParamInfo<DegreesCase>& info) { return info.param.name; }

class DecimalDegreesTest : public testing::TestWithParam<DegreesCase> {};

TEST_P(DecimalDegreesTest, RoundsToTheNearestMillionth) {
    const DegreesCase& c = GetParam();
    const std::optional<double> degrees = DecimalDegrees(c.value, c.kind);
    if (c.degrees == nullptr) {
        // The streamed value is evaluated only when the check fails, and then the optional does
        // hold one.
        EXPECT_FALSE(degrees.has_value()) << *degrees;
        return;
    }
    ASSERT_TRUE(degrees.has_value());
    // Compared as text, so the last decimal is exact and no tolerance is needed.
    EXPECT_EQ(FixedText(*degrees, 6), c.degrees);
}

// A degree is 60000 units, so 2730123 / 60000 is exactly 45.50205, while 1 / 60000 = 0.00001666...
// rounds up to 0.000017. The kind decides the limits: 5399999 gives no degrees as a latitude but
// 89.999983 as a longitude.
INSTANTIATE_TEST_SUITE_P(
    Values, DecimalDegreesTest,
    testing::Values(
        DegreesCase{"Zero", 0, kLat, "0.000000"},
        DegreesCase{"ExactMillionths", 2730123, kLat, "45.502050"},
        DegreesCase{"OneThirdRoundsDown", 2, kLat, "0.000033"},
        DegreesCase{"TwoThirdsRoundUp", 1, kLon, "0.000017"},
        DegreesCase{"NegativeRoundsByMagnitude", -1, kLon, "-0.000017"},
        DegreesCase{"SouthWest", -7355123, kLon, "-122.585383"},
        DegreesCase{"InvalidLatitude", CCoordinate::kInvalidLatitude, kLat, nullptr},
        DegreesCase{"InvalidLatitudeNegative", -CCoordinate::kInvalidLatitude, kLat, nullptr},
        DegreesCase{"InvalidLongitude", CCoordinate::kInvalidLongitude, kLon, nullptr},
        DegreesCase{"InvalidLongitudeNegative", -CCoordinate::kInvalidLongitude, kLon, nullptr},
        DegreesCase{"LatitudeJustBelowInvalid", 5399998, kLat, "89.999967"},
        // A latitude of 90 degrees shows as 0-00.000N: no place, no degrees.
        DegreesCase{"LatitudeNinety", 5400000, kLat, nullptr},
        DegreesCase{"LatitudeSentinelIsALongitude", CCoordinate::kInvalidLatitude, kLon,
                    "89.999983"},
        DegreesCase{"LongitudeSentinelIsNoLatitude", CCoordinate::kInvalidLongitude, kLat, nullptr},
        DegreesCase{"LongitudeJustAboveInvalidWest", -10799998, kLon, "-179.999967"},
        DegreesCase{"LongitudeOneEighty", 10800000, kLon, "180.000000"},
        DegreesCase{"LongitudeOneEightyWest", -10800000, kLon, "-180.000000"},
        DegreesCase{"LongitudeBeyondOneEighty", 10800001, kLon, nullptr},
        DegreesCase{"Int32Max", std::numeric_limits<std::int32_t>::max(), kLat, nullptr},
        DegreesCase{"Int32Min", std::numeric_limits<std::int32_t>::min(), kLon, nullptr}),
    PrintCase);

// Six decimals keep every value apart: neighbours never print alike.
TEST(DecimalDegrees, NeighbouringValuesStayApart) {
    // One unit is about 0.0000167 degrees, some 17 steps of the last decimal. The range crosses
    // zero, where -1, 0 and 1 print as -0.000017, 0.000000 and 0.000017. It stays within 3 minutes
    // of the equator, so each value has degrees and can be dereferenced unchecked.
    for (std::int32_t value = -3000; value < 3000; ++value) {
        EXPECT_NE(FixedText(*DecimalDegrees(value, kLat), 6),
                  FixedText(*DecimalDegrees(value + 1, kLat), 6))
            << value;
    }
}

}  // namespace
