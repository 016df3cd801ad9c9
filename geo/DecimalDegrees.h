#pragma once

#include <cstdint>
#include <optional>

// A coordinate value of `kind` (CCoordinate::kLatitudeKind or kLongitudeKind),
// in thousandths of an arc-minute, as signed decimal degrees rounded to the
// nearest millionth. A thousandth of an arc-minute is 50/3 millionths, so a
// value never falls halfway between two millionths and needs no tie rule;
// and as it is larger than a millionth, six decimals keep every value apart.
// Only a place (CoordinatePlace) has degrees: the invalid-position values, a
// latitude of 90 degrees or more and a longitude beyond 180 give none.
std::optional<double> DecimalDegrees(std::int32_t value, std::int32_t kind);
