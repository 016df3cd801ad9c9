#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// What a file looks like from outside, for telling whether it is still
// being written: it is settled once two looks a second apart are alike.
struct FileLook {
    bool exists = false;
    bool regular = false;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified{};

    bool operator==(const FileLook&) const = default;

    // Links are followed; a file that cannot be looked at does not exist.
    static FileLook At(const std::string& path);
};
