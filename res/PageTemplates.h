#pragma once

#include "framework/DialogTemplate.h"

// The templates of the result pages that lie in the main window's tab area.
extern const DialogTemplate kZeb3DecodeTemplate;    // 102, the ZEB-3 report page
extern const DialogTemplate kZeb1DecodeTemplate;    // 130, the ZEB-1 page
extern const DialogTemplate kBganStatusTemplate;    // 132, the BGAN status page
