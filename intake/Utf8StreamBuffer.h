#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <streambuf>
#include <string>
#include <vector>

// Reads a text as UTF-8 whatever byte-order mark it begins with, so that a
// list saved by a Windows editor or by PowerShell's ">" (UTF-16 with its
// mark) reads as the same lines as one saved in UTF-8: a UTF-8 mark is
// skipped, UTF-16 in either byte order is converted by its mark, and a text
// without a mark passes byte for byte. In UTF-16, a lone surrogate or a last
// odd byte becomes U+FFFD, which no input holds, so it is refused rather
// than read as something else.
//
// A read of the source that fails is thrown as std::runtime_error carrying
// its reason once the bytes before it have been handed out, which ReadSome
// (StreamReading.h) turns back into the reason.
class Utf8StreamBuffer : public std::streambuf {
public:
    enum class Encoding { Unmarked, Utf8, Utf16LittleEndian, Utf16BigEndian };

    explicit Utf8StreamBuffer(std::istream& source);

    // What the mark said; Unmarked until the first read.
    Encoding SourceEncoding() const { return m_encoding; }

protected:
    int_type underflow() override;
    // Hands out what one read of the source gave, so that lines arriving
    // slowly on a pipe are not held back until a whole buffer is full.
    std::streamsize xsgetn(char* buffer, std::streamsize count) override;

private:
    std::size_t ReadSource(std::size_t at);
    void TakeMark();
    void Convert(std::size_t begin, std::size_t end);
    void AppendUnit(std::uint16_t unit);
    void AppendCodePoint(std::uint32_t codePoint);

    std::istream& m_source;
    std::vector<char> m_raw;
    std::size_t m_carried = 0;  // an odd byte of UTF-16 at the front of m_raw
    std::string m_text;
    Encoding m_encoding = Encoding::Unmarked;
    bool m_started = false;
    bool m_sourceEnded = false;
    std::string m_pendingError;
    std::optional<std::uint16_t> m_highSurrogate;
};
