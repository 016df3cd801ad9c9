#include "geo/DecimalDegrees.h"

#include <cstdlib>

#include "geo/CCoordinate.h"

namespace {

constexpr std::int64_t kMillionthsPerUnitTimesThree = 50;  // 10^6 / 60000 = 50 / 3

}  // namespace

std::optional<double> DecimalDegrees(std::int32_t value, std::int32_t kind) {
    // In 64 bits, so that INT32_MIN has a magnitude.
    const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(value));
    const std::int64_t invalid = kind == CCoordinate::kLatitudeKind
                                     ? CCoordinate::kInvalidLatitude
                                     : CCoordinate::kInvalidLongitude;
    if (magnitude == invalid) return std::nullopt;
    // Integer rounding to the nearest millionth: the remainder is 0, 1 or 2 thirds.
    const std::int64_t millionths = (magnitude * kMillionthsPerUnitTimesThree + 1) / 3;
    const double degrees = static_cast<double>(millionths) / 1e6;
    return value < 0 ? -degrees : degrees;
}
