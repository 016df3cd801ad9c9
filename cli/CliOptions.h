#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/FollowRequest.h"
#include "output/MapFamily.h"
#include "output/ReportFormats.h"

// Where the inputs come from: the arguments, or standard input one a line.
enum class InputSource { Arguments, Lines };

// What one run of the command-line decoder was asked to do.
struct CliOptions {
    const ReportFormat* format = &ReportFormats::Default();
    InputSource source = InputSource::Arguments;
    // Signed thousandths of an arc-minute, subtracted from reported positions.
    std::int32_t biasLatitude = 0;
    std::int32_t biasLongitude = 0;
    MapFamily family = MapFamily::Zeb3;
    bool track = false;  // a line through the map positions, in input order
    std::vector<std::string> inputs;  // empty when the inputs come in lines
    std::optional<FollowRequest> follow;  // in place of the inputs
};
