#pragma once

#include <cstdint>
#include <optional>

// A coordinate value of `kind` (CCoordinate::kLatitudeKind or kLongitudeKind),
// in thousandths of an arc-minute, as signed decimal degrees rounded to the
// nearest millionth. A thousandth of an arc-minute is 50/3 millionths, so a
// value never falls halfway between two millionths and needs no tie rule;
// and as it is larger than a millionth, six decimals keep every value apart.
// The invalid-position values (a latitude of magnitude 5399999, a longitude of
// 10799999, either sign) give no degrees. Any other value gives its degrees,
// even beyond the 90 and 180 that a map holds: the bits allow them, and it is
// for the caller to refuse them.
std::optional<double> DecimalDegrees(std::int32_t value, std::int32_t kind);
