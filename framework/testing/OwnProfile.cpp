/*
 * Creates a uniquely named folder, points XDG_CONFIG_HOME at it, and deletes it on destruction.
 */
#include "framework/testing/OwnProfile.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

OwnProfile::OwnProfile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zeb-profile-XXXXXX").string();
    // mkdtemp writes the final name into `pattern` itself.
    if (::mkdtemp(pattern.data()) == nullptr) return;
    m_folder = pattern;
    ::setenv("XDG_CONFIG_HOME", m_folder.c_str(), 1);
}

OwnProfile::~OwnProfile() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    if (!m_folder.empty()) std::filesystem::remove_all(m_folder, ignored);
}
