/*
 * Runs the list campaign once for each seed of the suite: it takes the options from the
 * environment or from defaults, gives the run a temporary folder, prints the counts and turns each
 * finding into a test failure. The folder must exist before the run starts, and it is removed
 * before the results are judged.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "tests/operator/ListCampaign.h"

namespace {

// An unset or empty variable gives the fallback. Otherwise strtol reads the leading decimal
// number, so "400x" gives 400 and "abc" gives 0.
long EnvironmentNumber(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::strtol(value, nullptr, 10) : fallback;
}

class ListCampaignTest : public ::testing::TestWithParam<std::uint64_t> {};

// The bounded run: a few hundred actions for each of a few seeds. A long run
// or a replay takes ZEB_LIST_SEED and ZEB_LIST_ACTIONS, for example
//   ZEB_LIST_SEED=7 ZEB_LIST_ACTIONS=1000000 tests/operator/operator_list_campaign --gtest_filter='*Seed1'
// ZEB_LIST_FREEZE_MS sets the longest hold of the window's thread (250).
TEST_P(ListCampaignTest, EveryInvariantHoldsAfterEveryAction) {
    ListCampaignOptions options;
    options.seed = static_cast<std::uint64_t>(EnvironmentNumber("ZEB_LIST_SEED", static_cast<long>(GetParam())));
    options.actions = EnvironmentNumber("ZEB_LIST_ACTIONS", 400);
    options.freezeLimitMs = static_cast<double>(EnvironmentNumber("ZEB_LIST_FREEZE_MS", 250));
    // The process id and the seed in the name keep runs at the same time out of one another's
    // files.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("zeb_list_operator_" + std::to_string(::getpid()) + "_" +
                                          std::to_string(options.seed));
    std::filesystem::create_directories(folder);
    options.fileFolder = folder.string();

    auto result = std::make_unique<ListCampaignResult>();
    RunListCampaign(options, *result);
    std::filesystem::remove_all(folder);

    std::cout << "seed " << options.seed << ": " << result->actionsRun << " actions in " << result->windowsOpened
              << " windows, " << result->exports << " exports written, " << result->exportsRefused
              << " refused; " << result->actionsFollowing << " actions while following, " << result->arrivals
              << " arrivals, " << result->watches
              << " checks that they all came; the longest hold of the window's thread " << result->longestHoldMs << " ms ("
              << result->longestHoldAction << ")\n";
    for (const CampaignFinding& finding : result->findings) ADD_FAILURE() << Describe(finding, options.seed);
    if (result->findings.empty()) {
        // Findings have failed the test already, so the count is compared only when there are
        // none.
        EXPECT_EQ(result->actionsRun, options.actions);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ListCampaignTest, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<std::uint64_t>& info) {
                             // Makes the test names end in Seed1, Seed2 and Seed3, so that a
                             // filter such as '*Seed1' picks one.
                             return "Seed" + std::to_string(info.param);
                         });

}  // namespace
