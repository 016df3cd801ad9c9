/*
 * Text is parsed only after the base holds a longitude of zero.
 */
#include "geo/CLongitude.h"

CLongitude::CLongitude(std::int32_t value) : CCoordinate(kLongitudeKind, value) {}

CLongitude::CLongitude(std::string_view text) : CCoordinate(kLongitudeKind, 0) {
    Parse(text);
}
