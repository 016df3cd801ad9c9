/*
 * Gives window tests an X server to run on and, where asked, a window manager, or falls back to
 * offscreen drawing. The constructor settles the display through environment variables, so the
 * session has to be built before RunTests() starts the window system. What goes wrong is kept
 * rather than thrown, and SkipReason() turns it into text for the tests. RunWhileServing() is
 * separate: it waits for another program while the test's window still handles events.
 */
#include "tests/operator/DisplaySession.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "framework/testing/CDialogDriver.h"

using namespace std::chrono_literals;

namespace {

bool Installed(const std::string& program) {
    return std::system(("command -v " + program + " > /dev/null 2>&1").c_str()) == 0;
}

}  // namespace

DisplaySession::DisplaySession(const std::string& screen, const std::string& manager) {
    if (std::getenv("ZEB_NO_XVFB") == nullptr) m_display = std::make_unique<VirtualDisplay>(screen);
    m_haveXdotool = Installed("xdotool");
    if (!m_display || m_display->Name().empty()) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return;
    }
    setenv("DISPLAY", m_display->Name().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    if (manager.empty()) return;
    if (!Installed(manager))
        m_managerFailure = manager + " is not installed (Debian package " + manager + ")";
    else if ((m_manager = StartProgram({manager})) < 0)
        m_managerFailure = manager + " cannot be started";
    else
        std::this_thread::sleep_for(1500ms);  // until it manages the screen
}

DisplaySession::~DisplaySession() {
    // Still -1 where no manager was asked for or none could be started; kill() with -1 would
    // signal other processes.
    if (m_manager <= 0) return;
    kill(m_manager, SIGTERM);
    int status = 0;
    waitpid(m_manager, &status, 0);
}

std::string DisplaySession::SkipReason() const {
    if (!m_display) return "no X server: ZEB_NO_XVFB is set";
    if (m_display->Name().empty()) return "no X server: " + m_display->Failure();
    if (!m_managerFailure.empty()) return m_managerFailure;
    if (!m_haveXdotool) return "xdotool is not installed (Debian package xdotool)";
    return {};
}

int DisplaySession::RunTests(const char* program) {
    const CDialogDriver::HeadlessApplication application(program);
    return RUN_ALL_TESTS();
}

bool RunWhileServing(const std::vector<std::string>& arguments, CDialogDriver* driver) {
    const pid_t pid = StartProgram(arguments);
    if (pid < 0) return false;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    int status = 0;
    while (!HasEnded(pid, status)) {
        if (driver) driver->ProcessEvents();
        else std::this_thread::sleep_for(5ms);
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // Collects the killed program, which would otherwise stay behind as a zombie.
            waitpid(pid, &status, 0);
            return false;
        }
    }
    // One more round, for events the program caused just before it ended.
    if (driver) driver->ProcessEvents();
    // A program ended by a signal has no exit status and counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
