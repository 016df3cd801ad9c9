#pragma once

#include <iosfwd>
#include <string_view>

#include "cli/CliOptions.h"

// The whole command-line decoder, with its streams passed in so that it can be
// run in-process: parses the arguments, decodes every input in order and
// returns the exit status (0 all decoded, 1 some input failed or the reports
// could not be written, 2 usage error).
class DecoderCli {
public:
    static int Run(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                   std::ostream& err);

    // Decodes the inputs that `options` names (or, for lines, that `in`
    // holds) with the options already read.
    static int Decode(const CliOptions& options, std::istream& in, std::ostream& out,
                      std::ostream& err);
};
