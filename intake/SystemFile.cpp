#include "intake/SystemFile.h"

#include <stdexcept>

std::filesystem::path PathFromUtf8(const std::string& name, std::error_code& error) {
    error.clear();
    // The system would read the name only up to a NUL: another file than
    // the one named.
    if (name.find('\0') != std::string::npos) {
        error = std::make_error_code(std::errc::invalid_argument);
        return {};
    }
#ifdef _WIN32
    try {
        return std::filesystem::path(std::u8string(name.begin(), name.end()));
    } catch (const std::exception&) {
        // No file has such a name there: said as for any other missing file.
        error = std::make_error_code(std::errc::no_such_file_or_directory);
        return {};
    }
#else
    return std::filesystem::path(name);
#endif
}

std::FILE* OpenBinaryForReading(const std::filesystem::path& path) {
#ifdef _WIN32
    return ::_wfopen(path.c_str(), L"rb");
#else
    return std::fopen(path.c_str(), "rb");
#endif
}
