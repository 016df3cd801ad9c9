/*
 * Puts the process into a decimal-comma locale for the object's lifetime. The constructor saves
 * both current locales, then tries the installed names and after them a locale built by localedef;
 * the C++ global locale changes only if one of these worked. Both settings belong to the whole
 * process, so other threads are affected too.
 */
#include "tests/geo/DecimalCommaLocale.h"

#include <clocale>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* kCandidates[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"};
// A single-byte character set compiles in a fraction of the time UTF-8 takes.
constexpr const char* kCompiledName = "de_DE.ISO-8859-1";

class CommaPunctuation : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

bool WritesDecimalComma() { return std::strcmp(std::localeconv()->decimal_point, ",") == 0; }

}  // namespace

DecimalCommaLocale::DecimalCommaLocale()
    : m_previousCLocale(std::setlocale(LC_ALL, nullptr)), m_previousGlobal(std::locale()) {
    m_active = UseInstalledLocale() || UseCompiledLocale();
    // This locale has no name, so making it global leaves the C library's locale, chosen just
    // before, as it is.
    if (m_active) std::locale::global(std::locale(std::locale::classic(), new CommaPunctuation));
}

DecimalCommaLocale::~DecimalCommaLocale() {
    // The order matters: making a named C++ locale global also sets the C library's locale, so the
    // saved C name is restored last.
    std::locale::global(m_previousGlobal);
    std::setlocale(LC_ALL, m_previousCLocale.c_str());
    if (!m_compiledDirectory.empty()) {
        ::unsetenv("LOCPATH");
        std::error_code ignored;
        std::filesystem::remove_all(m_compiledDirectory, ignored);
    }
}

bool DecimalCommaLocale::UseInstalledLocale() {
    for (const char* name : kCandidates)
        if (std::setlocale(LC_ALL, name) != nullptr && WritesDecimalComma()) return true;
    return false;
}

// The C library looks for locales in LOCPATH first; localedef builds one
// there from the locale sources, where they are installed.
bool DecimalCommaLocale::UseCompiledLocale() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zeb-locale-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return false;
    // Stored before localedef runs, so the destructor removes the directory even when the build
    // fails.
    m_compiledDirectory = pattern;
    const std::string command = "localedef -i de_DE -f ISO-8859-1 '" +
                                (m_compiledDirectory / kCompiledName).string() + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return false;
    ::setenv("LOCPATH", m_compiledDirectory.c_str(), 1);
    return std::setlocale(LC_ALL, kCompiledName) != nullptr && WritesDecimalComma();
}
