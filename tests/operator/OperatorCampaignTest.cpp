#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "tests/operator/OperatorCampaign.h"

namespace {

// Invariants that the window is known to break today: their breaks are
// printed and do not fail the run. Empty when every one holds; never a
// place to hide a new finding.
const std::set<std::string> kOpenDefects = {};

long EnvironmentNumber(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::strtol(value, nullptr, 10) : fallback;
}

// ZEB_OPERATOR_TOLERATE="bias kept,box shows its first line" adds to the
// open defects for one run, to look past a known break; ZEB_OPERATOR_STRICT=1
// tolerates none, not even the open defects. ZEB_OPERATOR_TRACE=1 prints
// each action with the focus and the biases, to follow a replay.
std::set<std::string> Tolerated() {
    std::set<std::string> tolerated;
    if (std::getenv("ZEB_OPERATOR_STRICT") == nullptr) tolerated = kOpenDefects;
    if (const char* extra = std::getenv("ZEB_OPERATOR_TOLERATE")) {
        std::stringstream list(extra);
        for (std::string name; std::getline(list, name, ',');)
            if (!name.empty()) tolerated.insert(name);
    }
    return tolerated;
}

class OperatorCampaignTest : public ::testing::TestWithParam<std::uint64_t> {};

// The bounded run: a thousand actions for each of a few seeds. A long run or
// a replay takes ZEB_OPERATOR_SEED and ZEB_OPERATOR_ACTIONS, for example
//   ZEB_OPERATOR_SEED=7 ZEB_OPERATOR_ACTIONS=1000000 tests/operator/operator_campaign
TEST_P(OperatorCampaignTest, EveryInvariantHoldsAfterEveryAction) {
    CampaignOptions options;
    options.seed = static_cast<std::uint64_t>(EnvironmentNumber("ZEB_OPERATOR_SEED", static_cast<long>(GetParam())));
    options.actions = EnvironmentNumber("ZEB_OPERATOR_ACTIONS", 1000);
    options.tolerated = Tolerated();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zeb_operator_" + std::to_string(::getpid()) + "_" +
                                                  std::to_string(options.seed));
    std::filesystem::create_directories(folder);
    options.fileFolder = folder.string();

    auto result = std::make_unique<CampaignResult>();
    RunOperatorCampaign(options, *result);
    std::filesystem::remove_all(folder);

    std::cout << "seed " << options.seed << ": " << result->actionsRun << " actions in " << result->windowsOpened
              << " windows; resident memory " << result->warmKib << " KiB after the warm-up, " << result->endKib
              << " KiB at the end\n";
    for (const CampaignFinding& known : result->toleratedBreaks)
        std::cout << "open defect, tolerated: " << Describe(known, options.seed);
    for (const CampaignFinding& finding : result->findings) ADD_FAILURE() << Describe(finding, options.seed);
    if (result->findings.empty()) {
        EXPECT_EQ(result->actionsRun, options.actions);
    }
}

// Seed 32 once found a report without a battery value held to a fresh
// window's arrangement instead of the one the page keeps.
INSTANTIATE_TEST_SUITE_P(Seeds, OperatorCampaignTest, ::testing::Values(1, 2, 3, 32),
                         [](const ::testing::TestParamInfo<std::uint64_t>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

}  // namespace
