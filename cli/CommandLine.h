#pragma once

#include <iosfwd>
#include <optional>

#include "cli/CliOptions.h"

// Exit statuses of the command-line decoder.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitInputFailed = 1;  // also when the reports could not be written
inline constexpr int kExitUsage = 2;

// The outcome of reading the arguments: options to run with, or the status to
// end with at once (after --help, --version or a usage error, whose texts have
// already been written).
struct CommandLineResult {
    std::optional<CliOptions> options;
    int exitStatus = kExitSuccess;
};

class CommandLine {
public:
    static constexpr const char* kProgramName = "zeb4decode-cli";

    // Help and version go to `out`, usage errors to `err`.
    static CommandLineResult Parse(int argc, const char* const* argv, std::ostream& out,
                                   std::ostream& err);
};
