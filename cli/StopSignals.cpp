#include "cli/StopSignals.h"

#include <csignal>

#ifndef _WIN32
#include <poll.h>
#include <sys/stat.h>
#endif

namespace {

volatile std::sig_atomic_t g_stopRequested = 0;

extern "C" void OnStopSignal(int) { g_stopRequested = 1; }

#ifndef _WIN32
constexpr int kStandardOutput = 1;

bool StandardOutputIsPipe() {
    struct stat status {};
    return ::fstat(kStandardOutput, &status) == 0 &&
           (S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode));
}
#endif

}  // namespace

void StopSignals::Install() {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

bool StopSignals::Requested() { return g_stopRequested != 0; }

bool StopSignals::StandardOutputClosed() {
#ifdef _WIN32
    return false;
#else
    static const bool pipe = StandardOutputIsPipe();
    if (!pipe) return false;
    pollfd output{kStandardOutput, 0, 0};
    return ::poll(&output, 1, 0) == 1 && (output.revents & (POLLERR | POLLHUP)) != 0;
#endif
}
