/*
 * Turns a broken invariant into the text a failing campaign prints.
 */
#include "tests/operator/CampaignFinding.h"

#include <sstream>

std::string Describe(const CampaignFinding& finding, std::uint64_t seed) {
    std::ostringstream out;
    out << "invariant \"" << finding.invariant << "\" broken at action " << finding.action << " (seed " << seed
        << "):\n  " << finding.detail << "\naction log since the window opened:\n";
    // Only the last 40 actions are shown: with 45 logged, first is 5, and the 5 left out are
    // counted in one line.
    const std::size_t first = finding.log.size() > 40 ? finding.log.size() - 40 : 0;
    if (first > 0) out << "  ... " << first << " earlier actions\n";
    for (std::size_t i = first; i < finding.log.size(); ++i) out << "  " << finding.log[i] << "\n";
    return out.str();
}
