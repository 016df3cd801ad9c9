#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "framework/testing/CDialogDriver.h"

namespace {

// The windows keep their sizes and what they last opened in the profile
// under XDG_CONFIG_HOME: a test run keeps its own, never the user's, and
// leaves none behind.
class OwnProfile {
public:
    OwnProfile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zeb-profile-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) return;
        m_folder = pattern;
        ::setenv("XDG_CONFIG_HOME", m_folder.c_str(), 1);
    }
    ~OwnProfile() {
        std::error_code ignored;
        if (!m_folder.empty()) std::filesystem::remove_all(m_folder, ignored);
    }
    OwnProfile(const OwnProfile&) = delete;
    OwnProfile& operator=(const OwnProfile&) = delete;

private:
    std::string m_folder;
};

}  // namespace

// main() of the window tests: one window system for the whole run, shut down
// in order after the last test.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const OwnProfile profile;
    const CDialogDriver::HeadlessApplication application(argv[0]);
    return RUN_ALL_TESTS();
}
