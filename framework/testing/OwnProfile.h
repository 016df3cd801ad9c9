#pragma once

#include <string>

// The windows keep their sizes and what they last opened in the profile
// under XDG_CONFIG_HOME: while this lives, the test process and every program
// it starts keep a temporary one of their own, never the user's (which other
// runs on the machine share), and none is left behind.
class OwnProfile {
public:
    OwnProfile();
    ~OwnProfile();
    OwnProfile(const OwnProfile&) = delete;
    OwnProfile& operator=(const OwnProfile&) = delete;

private:
    std::string m_folder;
};
