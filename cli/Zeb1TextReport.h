#pragma once

#include <iosfwd>

#include "decode/Zeb1MessageDecoder.h"
#include "decode/Zeb1MessageFields.h"

// The "ZEB-1" tab as text: the groups that the message's kind enables, in the
// order the decode enables them.
class Zeb1TextReport {
public:
    static void Write(std::ostream& out, const Zeb1Outcome& outcome,
                      const Zeb1MessageFields& fields);
};
