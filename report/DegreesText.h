#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Decimal degrees as DecimalDegrees gives them, as the reports write them:
// six decimals, signed, a full stop whatever the locale; empty for no degrees.
std::string DegreesText(std::optional<double> degrees);

// A position as "latitude, longitude" in decimal degrees, the order maps take
// pasted, when both values are places (CoordinatePlace); otherwise "none" and
// why: "none (invalid position)" or "none (out of range)".
std::string PositionDegreesText(std::int32_t latitude, std::int32_t longitude);
