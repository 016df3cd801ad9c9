/*
 * Sums the messages left off a map and words the count by reason.
 */
#include "output/MapTally.h"

#include <numeric>

namespace {

// Indexed by MapSkip, so the texts must keep the enum's order, and a new reason needs its text
// here as well as a higher kMapSkipCount.
constexpr std::array<const char*, kMapSkipCount> kReasons = {
    "without a position",
    "without a valid fix",
    "with the invalid-position value",
    "out of range (a latitude of 90 degrees or more or a longitude beyond 180)",
};

}  // namespace

std::size_t MapTally::LeftOffCount() const {
    return std::accumulate(leftOff.begin(), leftOff.end(), std::size_t{0});
}

std::string MapTally::LeftOffText() const {
    const std::size_t total = LeftOffCount();
    if (total == 0) return {};
    // With 4 placed and leftOff {1, 1, 0, 0} the total is 2, and the text opens with "2 of 6".
    std::string text = std::to_string(total) + " of " + std::to_string(total + placed) +
                       " messages left off the map:";
    const char* separator = " ";
    for (std::size_t reason = 0; reason < leftOff.size(); ++reason) {
        if (leftOff[reason] == 0) continue;
        text.append(separator).append(std::to_string(leftOff[reason])).append(" ").append(kReasons[reason]);
        separator = ", ";
    }
    return text;
}
