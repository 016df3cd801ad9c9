#pragma once

#include <iosfwd>

// The whole command-line decoder, with its streams passed in so that it can be
// run in-process: parses the arguments, decodes every input in order and
// returns the exit status (0 all decoded, 1 some input failed, 2 usage error).
class DecoderCli {
public:
    static int Run(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                   std::ostream& err);
};
