#include "report/DegreesText.h"

#include "geo/CCoordinate.h"
#include "geo/DecimalDegrees.h"
#include "geo/FixedText.h"

namespace {

constexpr int kDecimals = 6;

}  // namespace

std::string DegreesText(std::optional<double> degrees) {
    return degrees ? FixedText(*degrees, kDecimals) : std::string();
}

std::string PositionDegreesText(std::int32_t latitude, std::int32_t longitude) {
    const auto north = DecimalDegrees(latitude, CCoordinate::kLatitudeKind);
    const auto east = DecimalDegrees(longitude, CCoordinate::kLongitudeKind);
    if (!north || !east) return "none";
    return DegreesText(north) + ", " + DegreesText(east);
}
