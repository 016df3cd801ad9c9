#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tests/operator/CampaignFinding.h"

// A seeded random operator at the real main window: it types, pastes, tabs,
// clicks, drops and answers, and after every action checks what the window
// shows. The same seed gives the same actions, so a finding replays.
struct CampaignOptions {
    std::uint64_t seed = 1;
    long actions = 2000;
    // Invariants whose breaks are counted and printed but do not end the run.
    std::set<std::string> tolerated;
    // A folder for the dropped files; it must exist.
    std::string fileFolder;
};

struct CampaignResult {
    long actionsRun = 0;
    long windowsOpened = 0;
    // The first break of an invariant that is not tolerated, if any.
    std::vector<CampaignFinding> findings;
    // Resident memory in KiB once the first thousand actions have warmed
    // the window system's caches, and at the end.
    long warmKib = 0;
    long endKib = 0;
    // Breaks of tolerated invariants, by invariant.
    std::vector<CampaignFinding> toleratedBreaks;
};

void RunOperatorCampaign(const CampaignOptions& options, CampaignResult& result);
