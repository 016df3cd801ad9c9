#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class ReportFormat { Text, JsonLines };

// What one run of the command-line decoder was asked to do.
struct CliOptions {
    ReportFormat format = ReportFormat::Text;
    // Signed thousandths of an arc-minute, subtracted from reported positions.
    std::int32_t biasLatitude = 0;
    std::int32_t biasLongitude = 0;
    std::vector<std::string> inputs;
};
