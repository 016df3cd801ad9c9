#pragma once

#include <filesystem>
#include <fstream>
#include <string>

// A file written in full before it takes the place of the one of its name:
// the bytes go to a temporary file in the same folder, which Commit flushes,
// closes and renames over the old file. Until then, and whenever
// writing fails, the old file stays as it was; a temporary file that is not
// committed is removed. The old file's permissions carry over, and a link is
// followed, so the file it names is the one replaced.
class ReplacingFile {
public:
    explicit ReplacingFile(const std::string& utf8Path);
    ~ReplacingFile();

    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Empty when the temporary file is open; else why it is not.
    const std::string& OpenError() const { return m_error; }
    std::ostream& Stream() { return m_stream; }

    // Flushes, closes and renames over the old file; false, with the reason
    // in Error(), when any of that or any write before it failed. Called
    // right after the last write, a failed write's reason is still errno.
    bool Commit();
    const std::string& Error() const { return m_error; }

private:
    void Discard();

    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    std::ofstream m_stream;
    std::string m_error;
    bool m_open = false;
};
