#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The first break of an invariant that a random operator's campaign found.
struct CampaignFinding {
    std::string invariant;
    std::string detail;
    long action = 0;
    // The actions since the window was opened, the last one included.
    std::vector<std::string> log;
};

// The seed, the invariant and the action log, as printed on a failure.
std::string Describe(const CampaignFinding& finding, std::uint64_t seed);
