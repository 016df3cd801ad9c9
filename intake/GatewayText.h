#pragma once

#include <string>
#include <string_view>

#include "fields/GatewayFields.h"

// The gateway's fields as its mail gives them, and the device it names.
struct GatewayReading {
    GatewayFields fields;
    std::string imei;   // the subject's "SBD Msg From Unit: <IMEI>", else the "IMEI:" line; digits only
    std::string momsn;  // "MOMSN:", digits only
};

// Reads the lines that the satellite service writes into each mail
// ("MOMSN: 123", "Time of Session (UTC): Wed Dec 16 09:41:07 2026",
// "Unit Location: Lat = 45.12345 Long = -122.12345", "CEPradius = 3"), each
// label's first occurrence as a pasted notification's labels are read.
class GatewayText {
public:
    static GatewayReading Read(std::string_view text, std::string_view subject);

    // "Wed Dec 16 09:41:07 2026" in seconds since 1970 UTC; nullopt for any
    // other text, a weekday that is not the date's included.
    static std::optional<std::int64_t> ReadSessionTime(std::string_view text);
};
