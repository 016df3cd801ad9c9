/*
 * Gives a file's last write time, from its attributes on Windows and from the standard library
 * elsewhere. Failures come back through `error` and not as exceptions, so the time means something
 * only when `error` is clear.
 */
#include "watch/WriteTime.h"

#ifdef _WIN32
#include <windows.h>

#include <chrono>
#include <cstdint>

std::filesystem::file_time_type WriteTime(const std::filesystem::path& path, std::error_code& error) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) {
        error = std::error_code(static_cast<int>(GetLastError()), std::system_category());
        return {};
    }
    error.clear();
    // From 1601 to 1970 in 100 ns ticks: counted from 1970, nanoseconds fit.
    constexpr std::uint64_t kTicksTo1970 = 116444736000000000ULL;
    const std::uint64_t ticks =
        (static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
        data.ftLastWriteTime.dwLowDateTime;
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;
    // For a time before 1970 the unsigned subtraction wraps, and the cast makes it negative: one
    // tick before 1970 becomes -1.
    const Ticks since1970(static_cast<std::int64_t>(ticks - kTicksTo1970));
    return std::filesystem::file_time_type(
        std::chrono::duration_cast<std::filesystem::file_time_type::duration>(since1970));
}
#else
std::filesystem::file_time_type WriteTime(const std::filesystem::path& path, std::error_code& error) {
    return std::filesystem::last_write_time(path, error);
}
#endif
