#pragma once

#include <cstdint>
#include <string_view>

#include "geo/CCoordinate.h"

class CLongitude : public CCoordinate {
public:
    explicit CLongitude(std::int32_t value);
    // Zero when the text does not parse; a text with N or S gives a latitude.
    explicit CLongitude(std::string_view text);
};
