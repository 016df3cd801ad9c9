#pragma once

// The registry lives in the framework; this name stays for code written
// before it moved there.
#include "framework/DialogTemplateRegistry.h"
