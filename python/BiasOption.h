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

// Reads a bias latitude and longitude text exactly as the command-line
// decoder's --bias-lat and --bias-lon do, with the same messages: the module
// must never take a bias that the command line refuses, or read one otherwise.
class BiasOption {
public:
    static BiasReading Read(std::string_view latitude, std::string_view longitude);
};
