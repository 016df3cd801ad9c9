#pragma once

#include <string>

#include "report/ReportSection.h"
#include "decode/Zeb3ReportDecoder.h"
#include "decode/Zeb3ReportFields.h"

// The ZEB-3 report page as text: the enabled groups, then the fields that the
// report's kind carries, under the page's labels.
class Zeb3TextReport {
public:
    // Appends the page to `out`, using `section` for each of its sections.
    // `type` is the message type of byte 0, which the heading names.
    static void Write(ReportSection& section, int type, const Zeb3Outcome& outcome,
                      const Zeb3ReportFields& fields, std::string& out);
};
