/*
 * Runs child processes for the tests: a private Xvfb server, which the constructor forks and the
 * destructor stops and reaps, and other programs, which two free functions spawn and poll. The
 * constructor blocks until the server reports its display number through a pipe; until then m_name
 * stays empty, and the early returns fill m_failure instead.
 */
#include "tests/operator/VirtualDisplay.h"

#include <poll.h>
#include <sys/prctl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cerrno>
#include <cstring>

extern char** environ;

pid_t StartProgram(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

bool HasEnded(pid_t pid, int& status) {
    // waitpid gives 0 while the process runs. The call that returns true also reaps it, so asking
    // again for the same pid returns false.
    return waitpid(pid, &status, WNOHANG) == pid;
}

VirtualDisplay::VirtualDisplay(const std::string& screen) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        m_failure = std::strerror(errno);
        return;
    }
    // Xvfb picks a free display number and writes it to the pipe once it
    // takes connections. It ends with this process, even one that crashes,
    // so it never holds the test's output open.
    m_server = fork();
    if (m_server == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(pipeEnds[0]);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        const std::string fd = std::to_string(pipeEnds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent must drop its copy of the write end: otherwise read could not see end of file
    // when the child exits early, as with 127 when Xvfb is not found.
    close(pipeEnds[1]);
    if (m_server < 0) {
        m_failure = std::string("Xvfb cannot be started: ") + std::strerror(errno);
        close(pipeEnds[0]);
        return;
    }
    std::string number;
    pollfd readable{pipeEnds[0], POLLIN, 0};
    char buffer[16];
    while (poll(&readable, 1, 10000) > 0) {
        const ssize_t count = read(pipeEnds[0], buffer, sizeof buffer);
        if (count <= 0) break;
        number.append(buffer, static_cast<std::size_t>(count));
        if (number.find('\n') != std::string::npos) break;
    }
    close(pipeEnds[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
    if (number.empty()) {
        m_failure = "Xvfb did not start within 10 seconds (is the Debian package xvfb installed?)";
        return;
    }
    m_name = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
    // After a failed pipe or fork m_server is -1, and kill with -1 would signal every process this
    // user may signal.
    if (m_server <= 0) return;
    kill(m_server, SIGTERM);
    int status = 0;
    waitpid(m_server, &status, 0);
}
