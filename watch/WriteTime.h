#pragma once

#include <filesystem>
#include <system_error>

// When `path` was last written (links followed), as last_write_time gives
// it, but to the 100 ns that Windows keeps: MinGW's standard library gives
// it there only to the second, so two writes within one would look alike.
std::filesystem::file_time_type WriteTime(const std::filesystem::path& path, std::error_code& error);
