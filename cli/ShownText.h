#pragma once

#include <cstdint>
#include <string>

#include "decode/Payload.h"
#include "decode/Zeb3ReportDecoder.h"

// Values in the text forms that the window's controls show them in.
class ShownText {
public:
    // What a page's coordinate edit shows for a field: a latitude that a
    // CLatitude refuses (90 degrees or more) shows as the latitude of 0, and the
    // invalid-position values as their sentinel texts.
    static std::string Latitude(std::int32_t value);
    static std::string Longitude(std::int32_t value);

    // The 9 bytes as 18 upper-case hexadecimal digits.
    static std::string PayloadDigits(const Payload& payload);

    // The caption of a ZEB-3 control group's frame: "BIT", "Position", "C&C", "Beacon".
    static const char* GroupName(Zeb3Group group);

    // Fixed-point with `precision` decimals, as "%.*f" writes it.
    static std::string Fixed(double value, int precision);
};
