#pragma once

#include <cstdint>
#include <string>

// The text that a coordinate edit shows for a field in thousandths of an
// arc-minute: its text form (45-15.250N), the invalid-position values as their
// sentinel texts, and a latitude that CLatitude refuses (90 degrees or more)
// as the latitude of 0, while the field itself keeps its value.
std::string LatitudeText(std::int32_t value);
std::string LongitudeText(std::int32_t value);
