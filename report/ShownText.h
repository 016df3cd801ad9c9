#pragma once

#include "decode/Zeb3ReportDecoder.h"

// Names that the window's controls show, for both reports.
class ShownText {
public:
    // The caption of a ZEB-3 control group's frame: "BIT", "Position", "C&C", "Beacon".
    static const char* GroupName(Zeb3Group group);
};
