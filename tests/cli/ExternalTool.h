#pragma once

#include <string>
#include <vector>

#include "tests/cli/CliProcess.h"

// What a run of another program (a reader of our files) left behind.
using ToolRun = CliRun;

// Runs `arguments[0]` with the rest as its arguments, each quoted for the
// shell, with an empty standard input.
ToolRun RunTool(const std::vector<std::string>& arguments);

// True when `program` is on the PATH.
bool HasTool(const std::string& program);
