#include "watch/FileLook.h"

#include <system_error>

#include "intake/SystemFile.h"
#include "watch/WriteTime.h"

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
    // To the 100 ns on Windows too: a text rotated within a second to one of
    // the same size would otherwise look unchanged and never be read again.
    if (!error) look.modified = WriteTime(file, error);
    if (error) return FileLook{};
    return look;
}
