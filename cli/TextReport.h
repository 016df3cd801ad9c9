#pragma once

#include <iosfwd>
#include <string>

#include "cli/DecodedMessage.h"
#include "cli/InputResolver.h"

// The readable block for one decoded input: the input, the payload, the
// notification's time and ESN, then what the "ZEB-1" and "ZEB-3 && Up" tabs
// show, under the pages' own labels. Only the fields of the message's kind are
// listed.
class TextReport {
public:
    static void Write(std::ostream& out, const std::string& input, const ResolvedInput& resolved,
                      const DecodedMessage& message);
};
