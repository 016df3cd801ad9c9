#pragma once

#include <string>

// What --follow and the options that go with it ask for.
struct FollowRequest {
    std::string target;      // a folder, or a text of notifications such as a mailbox
    bool newOnly = false;    // skip what is there at the start
    bool poll = false;       // list the folder instead of waiting for the system's notice
    std::string statePath;   // empty: no state kept
    std::string outputPath;  // empty: standard output
};
