#include "tests/cli/ExternalTool.h"

#include <cstdio>
#include <cstdlib>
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

struct PipeCloser {
    int* status;
    void operator()(std::FILE* pipe) const { *status = ::pclose(pipe); }
};

}  // namespace

ToolRun RunTool(const std::vector<std::string>& arguments) {
    const TempDirectory directory;
    const std::string errorPath = (directory.Path() / "stderr").string();
    std::string command;
    for (const std::string& argument : arguments) command.append(ShellQuoted(argument)) += ' ';
    command += "</dev/null 2>" + ShellQuoted(errorPath);

    ToolRun run;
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
    std::ifstream error(errorPath, std::ios::binary);
    run.err.assign(std::istreambuf_iterator<char>(error), std::istreambuf_iterator<char>());
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

bool HasTool(const std::string& program) {
    return std::system(("command -v " + ShellQuoted(program) + " >/dev/null 2>&1").c_str()) == 0;
}
