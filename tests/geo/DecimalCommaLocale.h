#pragma once

#include <filesystem>
#include <locale>
#include <string>

// Switches the C library and the C++ global locale to a locale that writes
// and reads the decimal comma, as the toolkit does for a user in such a
// locale, and switches both back when it goes. The C library's locale is an
// installed one or else one compiled for the test into a directory of its own;
// Active() is false when neither can be had.
class DecimalCommaLocale {
public:
    DecimalCommaLocale();
    ~DecimalCommaLocale();
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

    bool Active() const { return m_active; }

private:
    bool UseInstalledLocale();
    bool UseCompiledLocale();

    std::string m_previousCLocale;
    std::locale m_previousGlobal;
    std::filesystem::path m_compiledDirectory;
    bool m_active = false;
};
