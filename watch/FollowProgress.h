#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "watch/NameSet.h"
#include "watch/TextProgress.h"

// What a follower has taken: the names of the attachment files, how far
// each text of notifications was read, and how far the output was written.
// It is what the state file keeps, so a follower started again goes on.
struct FollowProgress {
    NameSet attachments;
    std::map<std::string, TextProgress> texts;  // by file name
    std::uint64_t outputOffset = 0;
    // Nothing was taken before: a first run, which --new-only applies to.
    bool fresh = true;
};
