#pragma once

#include <string>

#include "report/ReportSection.h"
#include "decode/BganStatusFields.h"

// The BGAN status page as text.
class BganTextReport {
public:
    // Appends the page to `out`, using `section` for each of its sections.
    static void Write(ReportSection& section, const BganStatusFields& fields, std::string& out);
};
