#include "batch/ReplacingFile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>
#include <system_error>

#include "intake/SystemFile.h"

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

// Hidden beside the target, named for no one else.
std::filesystem::path TemporaryBeside(const std::filesystem::path& target) {
    static std::atomic<unsigned> count{0};
    static const unsigned long long run = std::random_device{}() ^
        static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::filesystem::path name = target.filename();
    name += "." + std::to_string(run % 1000000007ULL) + "-" + std::to_string(count++) + ".partial";
    return target.parent_path() / ("." + name.string());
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
    // The library renames over an existing file on every system.
    std::filesystem::rename(m_temporary, m_target, error);
    if (error) {
        m_error = error.message();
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
