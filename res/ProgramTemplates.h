#pragma once

#include <span>

#include "framework/DialogTemplate.h"

// Every dialog template of the program, listed in one table that the
// registry searches. Listing them here, rather than registering them from
// static objects, keeps the linker from dropping one that nothing else names.
std::span<const DialogTemplate* const> ProgramTemplates();
