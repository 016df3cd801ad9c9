#pragma once

// Ctrl+C and SIGTERM as a wish to stop, which a follower hears between
// messages, so that it ends with nothing half-written; and a pipe whose
// reader has gone as a failed write, not the end of the program.
class StopSignals {
public:
    static void Install();
    static bool Requested();
    // Standard output is a pipe whose reader has gone, told before anything
    // is written to it (on POSIX systems; elsewhere a write tells).
    static bool StandardOutputClosed();
};
