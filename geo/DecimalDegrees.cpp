/*
 * Converts a coordinate value to degrees through whole millionths, leaving floating point to the
 * last division.
 */
#include "geo/DecimalDegrees.h"

#include "geo/CoordinatePlace.h"

namespace {

constexpr std::int64_t kMillionthsPerUnitTimesThree = 50;  // 10^6 / 60000 = 50 / 3

}  // namespace

std::optional<double> DecimalDegrees(std::int32_t value, std::int32_t kind) {
    if (PlaceOf(value, kind) != CoordinatePlace::Place) return std::nullopt;
    // Rounding the magnitude treats both signs alike: for -100, (5000 + 1) / 3 is 1667, giving
    // -0.001667.
    const std::int64_t magnitude = value < 0 ? -std::int64_t{value} : value;
    // Integer rounding to the nearest millionth: the remainder is 0, 1 or 2 thirds.
    const std::int64_t millionths = (magnitude * kMillionthsPerUnitTimesThree + 1) / 3;
    const double degrees = static_cast<double>(millionths) / 1e6;
    return value < 0 ? -degrees : degrees;
}
