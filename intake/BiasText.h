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

enum class BiasAxis { Latitude, Longitude };

// A bias typed as text, as the command line's --bias-lat and --bias-lon and
// the Python module take it, read only where it is surely meant. Two forms:
// degrees-minutes as the report page shows them, minutes with up to three
// decimals ("45-30.250N", "0-30W"), and signed decimal degrees ("45.504N",
// "-45.504"). The hemisphere letter (either case) must be of the axis, and a
// leading minus stands only where there is no letter. Digits are ASCII; a
// latitude is below 90 degrees, a longitude below 180. White space around the
// text is ignored. The window keeps its own rules for what is typed into its
// entries.
class BiasText {
public:
    // The value, or nullopt for a text that does not read.
    static std::optional<std::int32_t> Read(BiasAxis axis, std::string_view text);

    // Why `text` does not read: the text itself, shown as plain text, and
    // both accepted forms with examples.
    static std::string Refusal(BiasAxis axis, std::string_view text);
};
