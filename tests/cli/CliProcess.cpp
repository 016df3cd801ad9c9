#include "tests/cli/CliProcess.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <sys/wait.h>

#include "tests/cli/TempDirectory.h"

namespace {

std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char ch : text) quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return quoted + "'";
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct PipeCloser {
    int* status;
    void operator()(std::FILE* pipe) const { *status = ::pclose(pipe); }
};

}  // namespace

CliRun RunCli(const std::vector<std::string>& arguments,
              const std::optional<std::string>& standardInput) {
    const TempDirectory directory;
    const std::string inputPath = directory.WriteFile("stdin", standardInput.value_or(""));
    // Appended, not added to a literal: GCC 12 at -O3 flags the latter.
    std::string redirection = "<";
    redirection.append(ShellQuoted(inputPath));
    return RunCliRedirected(arguments, redirection);
}

CliRun RunCliRedirected(const std::vector<std::string>& arguments,
                        const std::string& redirections) {
    const TempDirectory directory;
    const std::string errorPath = (directory.Path() / "stderr").string();

    std::string command = ShellQuoted(ZEB_CLI_PATH);
    for (const std::string& argument : arguments) command.append(" ").append(ShellQuoted(argument));
    command += " " + redirections + " 2>" + ShellQuoted(errorPath);

    CliRun run;
    int status = -1;
    {
        std::unique_ptr<std::FILE, PipeCloser> pipe(::popen(command.c_str(), "r"),
                                                     PipeCloser{&status});
        if (!pipe) return run;
        char buffer[4096];
        std::size_t count = 0;
        while ((count = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0)
            run.out.append(buffer, count);
    }
    run.err = ReadWholeFile(errorPath);
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
