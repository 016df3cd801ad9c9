/*
 * Formats a raw value through a temporary coordinate that starts at 0, so a value that Set refuses
 * comes out as the text for 0.
 */
#include "geo/CoordinateText.h"

#include "geo/CLatitude.h"
#include "geo/CLongitude.h"

namespace {

template <typename Coordinate>
std::string ShownText(std::int32_t value) {
    Coordinate coordinate(0);
    (void)coordinate.Set(value);
    return coordinate.Format();
}

}  // namespace

std::string LatitudeText(std::int32_t value) { return ShownText<CLatitude>(value); }

std::string LongitudeText(std::int32_t value) { return ShownText<CLongitude>(value); }
