#include "cli/StandardStreams.h"

#include <fcntl.h>

#include <cerrno>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#include <shellapi.h>
#else
#include <unistd.h>
#endif

namespace {

constexpr int kStandardError = 2;

#ifdef _WIN32

// -2: a program started without a console has the numbers but no streams.
bool IsOpen(int fd) {
    const intptr_t handle = ::_get_osfhandle(fd);
    return handle != -1 && handle != -2;
}

// Opened the wrong way round: reading fd 0 or writing fd 1 or 2 fails.
void OpenStandIn(int fd) { (void)::_open("NUL", fd == 0 ? _O_WRONLY : _O_RDONLY); }

std::string Utf8FromWide(const wchar_t* text) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return {};
    std::string result(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    result.pop_back();  // the terminating NUL
    return result;
}

#else

bool IsOpen(int fd) { return ::fcntl(fd, F_GETFD) != -1 || errno != EBADF; }

void OpenStandIn(int fd) { (void)::open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY); }

#endif

}  // namespace

void PrepareStandardStreams() {
    for (int fd = 0; fd <= kStandardError; ++fd) {
        if (!IsOpen(fd)) OpenStandIn(fd);
#ifdef _WIN32
        (void)::_setmode(fd, _O_BINARY);
#endif
    }
#ifdef _WIN32
    // Reports are UTF-8; a console shows them as such only when told.
    (void)::SetConsoleOutputCP(CP_UTF8);
#endif
}

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
#ifdef _WIN32
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide != nullptr) {
        std::vector<std::string> arguments;
        for (int i = 0; i < count; ++i) arguments.push_back(Utf8FromWide(wide[i]));
        ::LocalFree(wide);
        return arguments;
    }
#endif
    return std::vector<std::string>(argv, argv + argc);
}
