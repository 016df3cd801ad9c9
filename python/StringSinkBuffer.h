#pragma once

#include <streambuf>
#include <string>
#include <string_view>

// An output stream buffer that collects what is written into one string, so
// that a report written for a stream can be taken as text and the string's
// storage reused for the next one.
class StringSinkBuffer : public std::streambuf {
public:
    std::string_view View() const { return m_text; }
    void Clear() { m_text.clear(); }

protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;

private:
    std::string m_text;
};
