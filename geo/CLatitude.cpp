/*
 * Text is parsed only after the base holds a latitude of zero.
 */
#include "geo/CLatitude.h"

CLatitude::CLatitude(std::int32_t value) : CCoordinate(kLatitudeKind, value) {}

CLatitude::CLatitude(std::string_view text) : CCoordinate(kLatitudeKind, 0) {
    Parse(text);
}
