#pragma once

#include <string>

#include "report/ReportSection.h"
#include "decode/Zeb1MessageDecoder.h"
#include "decode/Zeb1MessageFields.h"

// The "ZEB-1" tab as text: the groups that the message's kind enables, in the
// order the decode enables them.
class Zeb1TextReport {
public:
    // Appends the tab to `out`, using `section` for its one section.
    static void Write(ReportSection& section, const Zeb1Outcome& outcome,
                      const Zeb1MessageFields& fields, std::string& out);
};
