#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// zeb4decode-cli run as its own process with --follow, its standard output
// and error going to files that a test reads while it runs. Tests wait for
// what they expect with generous deadlines; they never time the program.
class FollowProcess {
public:
    static constexpr std::chrono::seconds kDeadline{60};

    // Starts the built program with `arguments`; its standard input is empty.
    FollowProcess(const std::vector<std::string>& arguments, const std::filesystem::path& output,
                  const std::filesystem::path& error);
    ~FollowProcess();
    FollowProcess(const FollowProcess&) = delete;
    FollowProcess& operator=(const FollowProcess&) = delete;

    // SIGTERM, or on Windows the end of the process (it has no such signal
    // for a program without a console); then the exit status.
    int Stop();
    // SIGINT where there is one.
    int Interrupt();
    // SIGKILL, or TerminateProcess: an end at any moment, with no warning.
    void Kill();
    // Waits for the end (-1 past the deadline) and gives the exit status.
    int Wait(std::chrono::seconds deadline = kDeadline);

private:
    int Signal(int number);

#ifdef _WIN32
    void* m_process = nullptr;
#else
    int m_pid = -1;
#endif
    bool m_ended = false;
    int m_status = -1;
};

std::string ReadWholeFile(const std::filesystem::path& path);

// Waits until `done` holds, checking every few milliseconds, or the deadline.
bool WaitUntil(const std::function<bool()>& done,
               std::chrono::seconds deadline = FollowProcess::kDeadline);
