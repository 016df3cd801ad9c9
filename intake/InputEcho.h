#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How a refused input is named back to the user. A payload is 20 characters
// and a file name seldom more than a few hundred, so a longer input is cut:
// a 10 MB line must not come back as 10 MB of messages.
class InputEcho {
public:
    static constexpr std::size_t kLimit = 256;

    // `input` itself, or its first kLimit bytes followed by "...".
    static std::string Cut(std::string_view input);

    // For a message: cut, with control characters escaped.
    static std::string Shown(std::string_view input);

    // Shown, in double quotes; a cut one is followed by how long it was.
    static std::string Quoted(std::string_view input);
};
