#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/operator/CampaignFinding.h"

// A seeded random operator at the main window and its message list: it
// opens and drops folders, mailbox exports and a text of gigabytes, follows
// rows with the mouse and the keys, sorts, filters, exports (also to a full
// disk and a folder it may not write), stops readings, ticks and unticks
// Follow while files arrive in a folder (which now and then goes away and
// comes back), changes the bias and the tab, and closes either window. After every action it checks what the
// windows show, that no window was held up longer than the limit, and that
// an export file is the old one or the command line's output whole. The same
// seed gives the same actions, so a finding replays.
struct ListCampaignOptions {
    std::uint64_t seed = 1;
    long actions = 300;
    // A folder for the files it opens and writes; it must exist.
    std::string fileFolder;
    // The longest the window's thread may be held by one action, by its own
    // work or by waiting; time spent waiting for a processor does not count.
    double freezeLimitMs = 250;
};

struct ListCampaignResult {
    long actionsRun = 0;
    long windowsOpened = 0;
    long exports = 0;
    long exportsRefused = 0;  // a full disk, a folder that cannot be written, no row selected
    long arrivals = 0;        // rounds of files that arrived in the folder the list may follow
    long actionsFollowing = 0;  // after which the list followed a folder or a text
    long watches = 0;         // checks, while following it, that every file that arrived is a row
    double longestHoldMs = 0;  // of the window's thread by one action, as the limit counts it
    std::string longestHoldAction;
    std::vector<CampaignFinding> findings;  // the first break of an invariant, if any
};

void RunListCampaign(const ListCampaignOptions& options, ListCampaignResult& result);
