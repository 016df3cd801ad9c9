#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A fresh directory, removed with everything in it when the object goes.
class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    // Writes `bytes` to a file of that name (UTF-8) and returns its path in UTF-8.
    std::string WriteFile(const std::string& name, std::string_view bytes) const;
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// A file name in UTF-8 as a path, and a path as a name in UTF-8, alike on
// every system (Windows paths are UTF-16).
std::filesystem::path Utf8Path(const std::string& name);
std::string Utf8Name(const std::filesystem::path& path);
