#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A bias in signed thousandths of an arc-minute, subtracted from reported
// positions.
struct Bias {
    std::int32_t latitude = 0;
    std::int32_t longitude = 0;
};

// The bias, or the message that says why the texts do not read as one.
struct BiasReading {
    std::optional<Bias> bias;
    std::string errorMessage;
};

// A bias typed as text, as the command line's --bias-lat and --bias-lon and
// the Python module take it: read with the report page's rules, but taking
// only what is surely meant: a latitude (N or S) for the latitude and a
// longitude (E or W) for the longitude, with at least one digit. The window
// keeps its own rules for what is typed into its entries.
class BiasText {
public:
    static std::optional<std::int32_t> ReadLatitude(std::string_view text);
    static std::optional<std::int32_t> ReadLongitude(std::string_view text);
    // Why a text does not read: the report page's own prompt.
    static std::string_view LatitudeError();
    static std::string_view LongitudeError();
    // Both at once; the message names the option that did not read
    // ("--bias-lat: ...").
    static BiasReading Read(std::string_view latitude, std::string_view longitude);
};
