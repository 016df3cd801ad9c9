#pragma once

#include <functional>

// Times an input as the operator feels it: from the moment the input is
// given until the event loop has painted every widget the input changed
// and has nothing left to paint. For benchmarks; the window system must run.
class RepaintClock {
public:
    struct Timing {
        double seconds = 0;
        // Paint events the input caused; none means nothing was redrawn.
        int paints = 0;
    };

    static Timing Time(const std::function<void()>& input);
};
