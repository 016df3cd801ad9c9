#pragma once

#include <optional>
#include <string>
#include <vector>

// What one run of the built zeb4decode-cli left behind.
struct CliRun {
    std::string out;
    std::string err;
    int exitStatus = -1;
};

// Runs the built binary with every argument quoted, so that the arguments
// arrive exactly as given: through the shell, or on Windows as a Windows
// shell would start it. `standardInput`, when given, is what
// the program reads from standard input; otherwise it reads an empty stream.
CliRun RunCli(const std::vector<std::string>& arguments,
              const std::optional<std::string>& standardInput = std::nullopt);

// As RunCli, run in this process through DecoderCli::Run with an empty
// standard input: for checks that need no process of their own.
CliRun RunCliInProcess(const std::vector<std::string>& arguments);

// As RunCli, with `redirections` in shell syntax (such as "</" or ">/dev/full")
// in place of the standard input that RunCli gives. POSIX systems only.
CliRun RunCliRedirected(const std::vector<std::string>& arguments, const std::string& redirections);

// `text` as one word of the shell, whatever it holds. POSIX systems only.
std::string ShellQuoted(const std::string& text);

// Runs `command` through the shell and keeps its standard output, standard
// error and exit status. POSIX systems only.
CliRun RunShellCommand(const std::string& command);

#ifdef _WIN32
// The command line that starts the built binary with `arguments` on Windows,
// each quoted as the C runtime's parser reads it back.
std::wstring WindowsCommandLine(const std::vector<std::string>& arguments);
#endif
