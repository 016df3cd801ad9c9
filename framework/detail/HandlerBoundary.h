#pragma once

#include <functional>

// Where the toolkit calls into the program: the program's handlers, its
// window overrides and the exchanges they run. The toolkit cannot unwind
// an exception, so none passes this boundary: it is reported in a message
// box and the program keeps running.
class HandlerBoundary {
public:
    static void Run(const std::function<void()>& handler) noexcept;
};
