#include "batch/ReplacingFile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>

#include "intake/SystemFile.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

std::string Reason(int error) {
    return error != 0 ? std::strerror(error) : "the file cannot be written";
}

// A link is replaced by the file it names, not by a file of its own.
std::filesystem::path Followed(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) return path;
    const std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
    return error ? path : target;
}

// Hidden beside the target, named for no one else: the process and a count.
std::filesystem::path TemporaryBeside(const std::filesystem::path& target) {
    static std::atomic<unsigned> count{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
#ifdef _WIN32
    const unsigned long process = GetCurrentProcessId();
#else
    const long process = static_cast<long>(getpid());
#endif
    std::filesystem::path name = target.filename();
    name += "." + std::to_string(process) + "-" + std::to_string(stamp % 1000000007) + "-" +
            std::to_string(count++) + ".partial";
    return target.parent_path() / ("." + name.string());
}

// The bytes on the disk before the name points at them, so a crash or a
// power cut leaves the old file or the new one, never half of one.
bool FlushToDisk(const std::filesystem::path& path, std::string& error) {
#ifdef _WIN32
    static_cast<void>(path);
    static_cast<void>(error);
    return true;
#else
    const int file = ::open(path.c_str(), O_RDONLY);
    if (file < 0 || ::fsync(file) != 0) {
        error = Reason(errno);
        if (file >= 0) ::close(file);
        return false;
    }
    ::close(file);
    return true;
#endif
}

bool RenameOver(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
#ifdef _WIN32
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    error = std::system_category().message(static_cast<int>(GetLastError()));
    return false;
#else
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    error = Reason(errno);
    return false;
#endif
}

}  // namespace

ReplacingFile::ReplacingFile(const std::string& utf8Path) {
    std::error_code pathError;
    m_target = PathFromUtf8(utf8Path, pathError);
    if (pathError) {
        m_error = pathError.message();
        return;
    }
    m_target = Followed(m_target);
    m_temporary = TemporaryBeside(m_target);
    errno = 0;
    m_stream.open(m_temporary, std::ios::binary | std::ios::trunc);
    if (!m_stream.is_open()) {
        m_error = Reason(errno);
        return;
    }
    m_open = true;
}

ReplacingFile::~ReplacingFile() {
    Discard();
}

bool ReplacingFile::Commit() {
    if (!m_open) return false;
    // A stream that failed keeps the reason of its failed write in errno:
    // nothing has been asked of the system since.
    if (!m_stream.good()) {
        m_error = Reason(errno);
        Discard();
        return false;
    }
    errno = 0;
    m_stream.close();
    if (m_stream.fail()) {
        m_error = Reason(errno);
        Discard();
        return false;
    }
    std::error_code error;
    const auto permissions = std::filesystem::status(m_target, error).permissions();
    if (!error && std::filesystem::exists(m_target, error))
        std::filesystem::permissions(m_temporary, permissions, error);
    if (!FlushToDisk(m_temporary, m_error) || !RenameOver(m_temporary, m_target, m_error)) {
        Discard();
        return false;
    }
    m_open = false;
    return true;
}

void ReplacingFile::Discard() {
    if (!m_open) return;
    m_open = false;
    if (m_stream.is_open()) m_stream.close();
    std::error_code ignored;
    std::filesystem::remove(m_temporary, ignored);
}
