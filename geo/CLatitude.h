#pragma once

#include <cstdint>
#include <string_view>

#include "geo/CCoordinate.h"

class CLatitude : public CCoordinate {
public:
    explicit CLatitude(std::int32_t value);
    // Zero when the text does not parse; a text with E or W gives a longitude.
    explicit CLatitude(std::string_view text);
};
