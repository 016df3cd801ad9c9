/*
 * Starts the command-line program as a child process with its output going to files, and later
 * ends it and collects its exit status. Windows and POSIX each have their own constructor, Signal,
 * Kill and Wait, while Stop and Interrupt are shared. All of them rely on m_ended: once it is set,
 * the process is neither signalled nor waited for again, and Wait returns the stored status.
 */
#include "tests/cli/FollowProcess.h"
#include "tests/cli/CliProcess.h"

#include <csignal>
#include <fstream>
#include <iterator>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
// POSIX leaves this declaration to the program; it hands the child the environment of the test.
extern char** environ;
#endif

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

// A file that cannot be opened reads as empty, so a test may poll before the child has written.
// Binary mode keeps line endings as they are.
std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The condition is checked before the clock, so it is tried at least once and a success after the
// last sleep still counts.
bool WaitUntil(const std::function<bool()>& done, std::chrono::seconds deadline) {
    const auto end = Clock::now() + deadline;
    while (!done()) {
        if (Clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

#ifdef _WIN32

namespace {

HANDLE InheritableFile(const std::filesystem::path& path, bool forWriting) {
    // TRUE makes the handle inheritable; without it the child could not use it as a standard
    // stream.
    SECURITY_ATTRIBUTES attributes{sizeof attributes, nullptr, TRUE};
    // The sharing flags let a test read the file while the child holds it open.
    return ::CreateFileW(path.c_str(), forWriting ? GENERIC_WRITE : GENERIC_READ,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &attributes,
                         forWriting ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

FollowProcess::FollowProcess(const std::vector<std::string>& arguments,
                             const std::filesystem::path& output, const std::filesystem::path& error) {
    std::wstring command = WindowsCommandLine(arguments);
    const HANDLE input = InheritableFile(L"NUL", false);
    const HANDLE out = InheritableFile(output, true);
    const HANDLE err = InheritableFile(error, true);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line, hence the mutable buffer. The child gets its
    // own copies of the three handles, so this process closes its own either way.
    if (::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                         &startup, &process)) {
        ::CloseHandle(process.hThread);
        m_process = process.hProcess;
    } else {
        // Nothing was started: Wait returns the initial -1 at once.
        m_ended = true;
    }
    ::CloseHandle(input);
    ::CloseHandle(out);
    ::CloseHandle(err);
}

FollowProcess::~FollowProcess() {
    if (!m_ended) Kill();
    // Closed last, because Kill still waits on this handle.
    if (m_process != nullptr) ::CloseHandle(m_process);
}

int FollowProcess::Signal(int) {
    // The signal number has no use here; a process that is still running ends with status 0.
    if (!m_ended) ::TerminateProcess(m_process, 0);
    return Wait();
}

void FollowProcess::Kill() {
    // 137 is 128 + 9, the status that the POSIX Wait gives after SIGKILL.
    if (!m_ended) ::TerminateProcess(m_process, 137);
    Wait();
}

int FollowProcess::Wait(std::chrono::seconds deadline) {
    if (m_ended) return m_status;
    const DWORD milliseconds = static_cast<DWORD>(deadline.count() * 1000);
    // Past the deadline m_ended stays false, so a later call can wait again.
    if (::WaitForSingleObject(m_process, milliseconds) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    ::GetExitCodeProcess(m_process, &code);
    m_ended = true;
    m_status = static_cast<int>(code);
    return m_status;
}

#else

FollowProcess::FollowProcess(const std::vector<std::string>& arguments,
                             const std::filesystem::path& output, const std::filesystem::path& error) {
    std::vector<std::string> words = {ZEB_CLI_PATH};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers refer into `words`, which must not change until the spawn is done.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, error.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // No shell stands between, so m_pid is the program itself and signals reach it directly.
    if (posix_spawn(&m_pid, ZEB_CLI_PATH, &actions, nullptr, argv.data(), environ) != 0) {
        // A pid of -1 would make kill address many processes; m_ended keeps it from being used.
        m_pid = -1;
        m_ended = true;
    }
    posix_spawn_file_actions_destroy(&actions);
}

FollowProcess::~FollowProcess() {
    if (!m_ended) Kill();
}

int FollowProcess::Signal(int number) {
    // Until waitpid collects the child its pid stays reserved, so this cannot hit another process;
    // afterwards the number may be reused, and m_ended prevents the call.
    if (!m_ended) ::kill(m_pid, number);
    return Wait();
}

void FollowProcess::Kill() { Signal(SIGKILL); }

int FollowProcess::Wait(std::chrono::seconds deadline) {
    if (m_ended) return m_status;
    int status = 0;
    // With WNOHANG, waitpid gives 0 while the child runs and its pid once, when it has ended; that
    // is why the status is stored.
    const bool ended = WaitUntil([&] { return ::waitpid(m_pid, &status, WNOHANG) == m_pid; }, deadline);
    if (!ended) return -1;
    m_ended = true;
    // Death by a signal is reported as a shell does: an unhandled SIGTERM (15) gives 143.
    m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return m_status;
}

#endif

int FollowProcess::Stop() { return Signal(SIGTERM); }

int FollowProcess::Interrupt() { return Signal(SIGINT); }
