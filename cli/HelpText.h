#pragma once

#include <string>

// What --help prints: the usage, every option with a plain placeholder, the
// formats as the format list describes them, and the relations between the
// options in words.
class HelpText {
public:
    static std::string Make();
};
