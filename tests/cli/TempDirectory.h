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

    // Writes `bytes` to a file of that name and returns its path.
    std::string WriteFile(const std::string& name, std::string_view bytes) const;
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};
