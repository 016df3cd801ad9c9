/*
 * Gives a test its own scratch directory under the system's temporary path and deletes it
 * afterwards. The constructor sets m_path, WriteFile puts files below it, and the destructor
 * removes the tree. Names go in through Utf8Path and come out through Utf8Name, so WriteFile takes
 * and returns UTF-8 strings.
 */
#include "tests/cli/TempDirectory.h"

#include <fstream>
#include <random>
#include <stdexcept>

namespace {

constexpr int kAttempts = 100;

}  // namespace

TempDirectory::TempDirectory() {
    std::random_device seed;
    std::mt19937_64 random(seed());
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::filesystem::path candidate = base / ("zeb-cli-" + std::to_string(random() % 1000000007));
        // Creating fails where the name is taken, so no other run shares it.
        std::error_code error;
        if (std::filesystem::create_directory(candidate, error)) {
            m_path = std::move(candidate);
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary directory");
}

TempDirectory::~TempDirectory() {
    // The overload with an error_code does not throw on a failed removal; an exception leaving a
    // destructor would end the test program.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempDirectory::WriteFile(const std::string& name, std::string_view bytes) const {
    const std::filesystem::path path = m_path / Utf8Path(name);
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error("cannot write " + Utf8Name(path));
    return Utf8Name(path);
}

std::filesystem::path Utf8Path(const std::string& name) {
#ifdef _WIN32
    // Windows would read a narrow string in its own code page, so the bytes are retyped as UTF-8
    // first.
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
#else
    return std::filesystem::path(name);
#endif
}

std::string Utf8Name(const std::filesystem::path& path) {
#ifdef _WIN32
    const std::u8string name = path.u8string();
    return std::string(name.begin(), name.end());
#else
    return path.string();
#endif
}
