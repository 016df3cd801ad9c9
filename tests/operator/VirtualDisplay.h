#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// An X server of its own for a test: Xvfb started on a free display number
// and stopped when the object goes. Name() is empty when it could not start.
class VirtualDisplay {
public:
    // `screen` as Xvfb takes it: width x height x depth.
    explicit VirtualDisplay(const std::string& screen = "1024x768x24");
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N", or empty.
    const std::string& Name() const { return m_name; }
    // Why it did not start.
    const std::string& Failure() const { return m_failure; }

private:
    pid_t m_server = -1;
    std::string m_name;
    std::string m_failure;
};

// Starts `arguments` (a program and its arguments, the program looked up in
// PATH) and returns its process id; -1 when it cannot start.
pid_t StartProgram(const std::vector<std::string>& arguments);
// Whether process `pid` has ended; its exit status then in `status`.
bool HasEnded(pid_t pid, int& status);
