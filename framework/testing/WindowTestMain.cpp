#include <gtest/gtest.h>

#include "framework/testing/CDialogDriver.h"
#include "framework/testing/OwnProfile.h"

// main() of the window tests: one window system for the whole run, shut down
// in order after the last test, and a profile of the run's own.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const OwnProfile profile;
    const CDialogDriver::HeadlessApplication application(argv[0]);
    return RUN_ALL_TESTS();
}
