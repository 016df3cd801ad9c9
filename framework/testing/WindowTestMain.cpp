#include <gtest/gtest.h>

#include "framework/testing/CDialogDriver.h"

// main() of the window tests: one window system for the whole run, shut down
// in order after the last test.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const CDialogDriver::HeadlessApplication application(argv[0]);
    return RUN_ALL_TESTS();
}
