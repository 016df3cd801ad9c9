#include "watch/FileLook.h"

#include <system_error>

#include "intake/SystemFile.h"

#ifdef _WIN32
#include <windows.h>

#include <chrono>
#include <cstdint>
#endif

namespace {

#ifdef _WIN32
// MinGW's standard library gives a file's write time only to the second
// there: a text rotated within one second to a file of the same size would
// look unchanged, and never be read again. Windows keeps it to 100 ns.
std::filesystem::file_time_type WriteTime(const std::filesystem::path& file, std::error_code& error) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &data)) {
        error = std::error_code(static_cast<int>(GetLastError()), std::system_category());
        return {};
    }
    // From 1601 to 1970 in 100 ns ticks: counted from 1970, nanoseconds fit.
    constexpr std::uint64_t kTicksTo1970 = 116444736000000000ULL;
    const std::uint64_t ticks =
        (static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
        data.ftLastWriteTime.dwLowDateTime;
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;
    const Ticks since1970(static_cast<std::int64_t>(ticks - kTicksTo1970));
    return std::filesystem::file_time_type(
        std::chrono::duration_cast<std::filesystem::file_time_type::duration>(since1970));
}
#else
std::filesystem::file_time_type WriteTime(const std::filesystem::path& file, std::error_code& error) {
    return std::filesystem::last_write_time(file, error);
}
#endif

}  // namespace

FileLook FileLook::At(const std::string& path) {
    FileLook look;
    std::error_code error;
    const std::filesystem::path file = PathFromUtf8(path, error);
    if (error) return look;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (error || !std::filesystem::exists(status)) return look;
    look.exists = true;
    look.regular = std::filesystem::is_regular_file(status);
    if (!look.regular) return look;
    look.size = std::filesystem::file_size(file, error);
    if (!error) look.modified = WriteTime(file, error);
    if (error) return FileLook{};
    return look;
}
