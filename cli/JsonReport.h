#pragma once

#include <iosfwd>
#include <string>

#include "cli/DecodedMessage.h"
#include "cli/InputResolver.h"

// One JSON object per input, one per line (JSON Lines), keys in a fixed order.
// Flags are booleans, coordinates {"value", "text"} with the text that the
// page's edit shows.
class JsonReport {
public:
    static void WriteDecoded(std::ostream& out, const std::string& input,
                             const ResolvedInput& resolved, const DecodedMessage& message);
    // An input that failed carries only itself and the reason.
    static void WriteError(std::ostream& out, const std::string& input, const std::string& error);
};
