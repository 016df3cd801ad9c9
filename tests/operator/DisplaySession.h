#pragma once

#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

#include "framework/testing/OwnProfile.h"
#include "tests/operator/VirtualDisplay.h"

class CDialogDriver;

// What a window test on a real X server runs under: Xvfb of the screen asked
// for and, where asked, a window manager on it, both started before the
// window system starts on them and stopped after the tests. With
// ZEB_NO_XVFB set, or where Xvfb does not start, the tests run offscreen and
// SkipReason() says why they cannot run as meant. The tests and the programs
// they start keep a profile of their own.
class DisplaySession {
public:
    // `screen` as Xvfb takes it (width x height x depth); `manager` a program
    // such as "openbox", or empty for none.
    DisplaySession(const std::string& screen, const std::string& manager);
    ~DisplaySession();
    DisplaySession(const DisplaySession&) = delete;
    DisplaySession& operator=(const DisplaySession&) = delete;

    // Empty where the tests can run: an X server, the manager asked for and
    // xdotool are there.
    std::string SkipReason() const;
    // RUN_ALL_TESTS() with the window system started on the display.
    int RunTests(const char* program);

private:
    OwnProfile m_profile;
    std::unique_ptr<VirtualDisplay> m_display;
    pid_t m_manager = -1;
    std::string m_managerFailure;
    bool m_haveXdotool = false;
};

// Runs a program to its end while the window, where `driver` is given, keeps
// handling events, as it would while the operator types; false when it fails
// or takes 20 seconds (it is then killed).
bool RunWhileServing(const std::vector<std::string>& arguments, CDialogDriver* driver);
