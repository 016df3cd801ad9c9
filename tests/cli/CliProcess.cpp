/*
 * Runs the decoder for the tests and gathers its standard output, standard error and exit status
 * into one CliRun. On Windows the program is started directly with its three standard streams on
 * files. Elsewhere RunCli goes through RunCliRedirected to RunShellCommand, where a shell sends
 * standard error to a file and standard output comes back through a pipe. RunCliInProcess starts
 * no process on either system: it calls the decoder's entry point with string streams.
 */
#include "tests/cli/CliProcess.h"

#include <sstream>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#endif

#include "cli/DecoderCli.h"
#include "tests/cli/TempDirectory.h"

namespace {

std::string ReadWholeFile(const std::filesystem::path& path) {
    // Binary mode keeps CR and LF as the program wrote them; a file that cannot be opened reads as
    // empty.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

#ifdef _WIN32

// One argument quoted as the C runtime's parser of a command line reads it:
// backslashes count only where a quote follows them.
std::wstring WindowsQuoted(const std::wstring& argument) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t ch : argument) {
        if (ch == L'\\') {
            ++backslashes;
            continue;
        }
        // A quote after one backslash needs 1 * 2 + 1 = 3 backslashes: two stand for the one, the
        // third escapes the quote. Before any other character they are copied as they are.
        quoted.append(ch == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += ch;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

// An argument in UTF-16, as Windows passes arguments; bytes that are no UTF-8
// cannot be passed and become U+FFFD, as the system's own conversion makes them.
std::wstring Wide(const std::string& utf8) {
    // The conversion fails on a length of zero, so an empty argument is answered here.
    if (utf8.empty()) return {};
    const int size = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                           nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

struct HandleCloser {
    void operator()(HANDLE handle) const {
        // CreateFileW reports failure as INVALID_HANDLE_VALUE, which is not null, so unique_ptr
        // would still pass it on to be closed.
        if (handle != INVALID_HANDLE_VALUE && handle != nullptr) ::CloseHandle(handle);
    }
};
using Handle = std::unique_ptr<void, HandleCloser>;

Handle InheritableFile(const std::filesystem::path& path, bool forWriting) {
    SECURITY_ATTRIBUTES attributes{sizeof attributes, nullptr, TRUE};
    return Handle(::CreateFileW(path.c_str(), forWriting ? GENERIC_WRITE : GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, &attributes,
                                forWriting ? CREATE_ALWAYS : OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
}

#else

// Keeps what pclose returns, which unique_ptr would otherwise drop. The status must outlive the
// pipe.
struct PipeCloser {
    int* status;
    void operator()(std::FILE* pipe) const { *status = ::pclose(pipe); }
};

#endif

}  // namespace

#ifdef _WIN32

std::wstring WindowsCommandLine(const std::vector<std::string>& arguments) {
    std::wstring command = WindowsQuoted(Wide(ZEB_CLI_PATH));
    for (const std::string& argument : arguments) command += L" " + WindowsQuoted(Wide(argument));
    return command;
}

// The program is started directly, with its standard streams on files, as a
// Windows shell would start it; the arguments reach it as UTF-16.
CliRun RunCli(const std::vector<std::string>& arguments,
              const std::optional<std::string>& standardInput) {
    const TempDirectory directory;
    const std::filesystem::path inputPath = directory.Path() / "stdin";
    const std::filesystem::path outputPath = directory.Path() / "stdout";
    const std::filesystem::path errorPath = directory.Path() / "stderr";
    // With no input given the child gets an empty file and meets the end of its input at once.
    directory.WriteFile("stdin", standardInput.value_or(""));

    std::wstring command = WindowsCommandLine(arguments);

    CliRun run;
    {
        // The inner block closes all handles before the output files are read back.
        const Handle input = InheritableFile(inputPath, false);
        const Handle output = InheritableFile(outputPath, true);
        const Handle error = InheritableFile(errorPath, true);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = input.get();
        startup.hStdOutput = output.get();
        startup.hStdError = error.get();
        PROCESS_INFORMATION process{};
        // With no application name given, the program is taken from the first quoted part of the
        // command line. CreateProcessW may write into that buffer, hence data() of a string that
        // is not const.
        if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                              nullptr, &startup, &process))
            return run;
        const Handle thread(process.hThread);
        const Handle child(process.hProcess);
        ::WaitForSingleObject(process.hProcess, INFINITE);
        DWORD exitCode = 0;
        if (::GetExitCodeProcess(process.hProcess, &exitCode)) run.exitStatus = static_cast<int>(exitCode);
    }
    run.out = ReadWholeFile(outputPath);
    run.err = ReadWholeFile(errorPath);
    return run;
}

#else

CliRun RunCli(const std::vector<std::string>& arguments,
              const std::optional<std::string>& standardInput) {
    const TempDirectory directory;
    const std::string inputPath = directory.WriteFile("stdin", standardInput.value_or(""));
    // Appended, not added to a literal: GCC 12 at -O3 flags the latter.
    std::string redirection = "<";
    redirection.append(ShellQuoted(inputPath));
    return RunCliRedirected(arguments, redirection);
}

// The redirections reach the shell unquoted, so the caller quotes any path in them.
CliRun RunCliRedirected(const std::vector<std::string>& arguments,
                        const std::string& redirections) {
    std::string command = ShellQuoted(ZEB_CLI_PATH);
    for (const std::string& argument : arguments) command.append(" ").append(ShellQuoted(argument));
    return RunShellCommand(command + " " + redirections);
}

// Inside single quotes only the quote itself is special: it closes the string, adds an escaped
// quote and opens it again, so O'Brien becomes 'O'\''Brien'.
std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char ch : text) quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return quoted + "'";
}

CliRun RunShellCommand(const std::string& command) {
    const TempDirectory directory;
    const std::string errorPath = (directory.Path() / "stderr").string();
    // In a list such as "cd ... && program" this redirection belongs to the last command alone.
    const std::string withError = command + " 2>" + ShellQuoted(errorPath);

    CliRun run;
    int status = -1;
    {
        // Leaving the block runs pclose, which waits for the shell and fills in status; only then
        // are the error file and status read.
        std::unique_ptr<std::FILE, PipeCloser> pipe(::popen(withError.c_str(), "r"),
                                                     PipeCloser{&status});
        if (!pipe) return run;
        char buffer[4096];
        std::size_t count = 0;
        while ((count = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0)
            run.out.append(buffer, count);
    }
    run.err = ReadWholeFile(errorPath);
    // A shell ended by a signal, or a failed pclose, gives -1.
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

#endif

CliRun RunCliInProcess(const std::vector<std::string>& arguments) {
    std::vector<const char*> argv = {"zeb4decode-cli"};
    // The pointers borrow from arguments, which outlives the call.
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    CliRun run;
    run.exitStatus = DecoderCli::Run(static_cast<int>(argv.size()), argv.data(), in, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}
