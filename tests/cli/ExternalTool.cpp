/*
 * Runs other programs through the shell with each word quoted, and asks the shell whether it can
 * find a program.
 */
#include "tests/cli/ExternalTool.h"

#include <cstdlib>

ToolRun RunTool(const std::vector<std::string>& arguments) {
    std::string command;
    for (const std::string& argument : arguments) command.append(ShellQuoted(argument)) += ' ';
    return RunShellCommand(command + "</dev/null");
}

bool HasTool(const std::string& program) {
    // Only the exit status counts, so all output is discarded.
    return std::system(("command -v " + ShellQuoted(program) + " >/dev/null 2>&1").c_str()) == 0;
}
