/*
 * Converts a source to UTF-8 block by block as it is read. The first underflow lets TakeMark
 * settle the encoding; later ones fill m_raw through ReadSource, and Convert turns that into
 * m_text, which the get area points into. What a block's end cuts apart is carried to the next
 * one, an odd byte in m_raw[0] and a high surrogate in m_highSurrogate. A source's failure waits
 * in m_pendingError until the text before it has been handed out.
 */
#include "intake/Utf8StreamBuffer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "intake/StreamReading.h"

namespace {

constexpr std::size_t kChunk = 1 << 16;
constexpr std::size_t kLongestMark = 3;
constexpr std::uint32_t kReplacementCharacter = 0xFFFD;

bool IsHighSurrogate(std::uint16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(std::uint16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Only the first `size` bytes were read, so the length is compared before the bytes.
bool StartsWith(const std::vector<char>& bytes, std::size_t size, std::string_view mark) {
    return size >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.begin());
}

}  // namespace

// The extra byte leaves room for a full chunk behind a carried odd byte.
Utf8StreamBuffer::Utf8StreamBuffer(std::istream& source) : m_source(source), m_raw(kChunk + 1) {}

// Reads into m_raw from `at`; a failure is kept for after the bytes read.
std::size_t Utf8StreamBuffer::ReadSource(std::size_t at) {
    if (m_sourceEnded) return 0;
    const std::size_t got = ReadSome(m_source, m_raw.data() + at, kChunk + 1 - at, m_pendingError);
    // A failed read may still have given bytes: they are returned, but the source is not read
    // again.
    if (got == 0 || !m_pendingError.empty()) m_sourceEnded = true;
    return got;
}

// The mark is read whole even where the source hands out one byte at a time.
void Utf8StreamBuffer::TakeMark() {
    std::size_t size = 0;
    while (size < kLongestMark && !m_sourceEnded) size += ReadSource(size);
    std::size_t markLength = 0;
    if (StartsWith(m_raw, size, "\xEF\xBB\xBF")) {
        m_encoding = Encoding::Utf8;
        markLength = 3;
    } else if (StartsWith(m_raw, size, "\xFF\xFE")) {
        m_encoding = Encoding::Utf16LittleEndian;
        markLength = 2;
    } else if (StartsWith(m_raw, size, "\xFE\xFF")) {
        m_encoding = Encoding::Utf16BigEndian;
        markLength = 2;
    }
    // Bytes read along with the mark are text already. Where the source has given only FF FE 41 so
    // far, Convert(2, 3) carries the 41 until its second byte comes.
    Convert(markLength, size);
}

// m_raw from `begin` to `end` into m_text.
void Utf8StreamBuffer::Convert(std::size_t begin, std::size_t end) {
    m_text.clear();
    // The carried byte is already part of the range, as underflow reads behind it and converts
    // from 0, so the count starts anew.
    m_carried = 0;
    const bool utf16 =
        m_encoding == Encoding::Utf16LittleEndian || m_encoding == Encoding::Utf16BigEndian;
    if (!utf16) {
        m_text.assign(m_raw.data() + begin, end - begin);
        return;
    }
    const bool little = m_encoding == Encoding::Utf16LittleEndian;
    std::size_t at = begin;
    for (; at + 1 < end; at += 2) {
        const auto first = static_cast<unsigned char>(m_raw[at]);
        const auto second = static_cast<unsigned char>(m_raw[at + 1]);
        AppendUnit(static_cast<std::uint16_t>(little ? first | second << 8 : first << 8 | second));
    }
    // An odd byte waits for its pair at the front of the next read.
    if (at < end) {
        m_raw[0] = m_raw[at];
        m_carried = 1;
    }
    // No more bytes can complete a half character now. A high surrogate and an odd byte left
    // together give one U+FFFD, not two.
    if (m_sourceEnded && (m_carried == 1 || m_highSurrogate)) {
        AppendCodePoint(kReplacementCharacter);
        m_highSurrogate.reset();
        m_carried = 0;
    }
}

void Utf8StreamBuffer::AppendUnit(std::uint16_t unit) {
    if (m_highSurrogate) {
        const std::uint16_t high = *m_highSurrogate;
        m_highSurrogate.reset();
        if (IsLowSurrogate(unit)) {
            // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            AppendCodePoint(0x10000 + ((static_cast<std::uint32_t>(high) - 0xD800) << 10) +
                            (unit - 0xDC00));
            return;
        }
        // The high surrogate stayed alone; the unit after it is still read for itself below and
        // may begin a pair of its own.
        AppendCodePoint(kReplacementCharacter);
    }
    if (IsHighSurrogate(unit))
        m_highSurrogate = unit;
    else
        AppendCodePoint(IsLowSurrogate(unit) ? kReplacementCharacter : unit);
}

// Each byte after the first carries six bits: 0x20AC becomes E2 82 AC.
void Utf8StreamBuffer::AppendCodePoint(std::uint32_t codePoint) {
    if (codePoint < 0x80) {
        m_text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        m_text += static_cast<char>(0xC0 | codePoint >> 6);
        m_text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        m_text += static_cast<char>(0xE0 | codePoint >> 12);
        m_text += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
        m_text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        m_text += static_cast<char>(0xF0 | codePoint >> 18);
        m_text += static_cast<char>(0x80 | (codePoint >> 12 & 0x3F));
        m_text += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
        m_text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

Utf8StreamBuffer::int_type Utf8StreamBuffer::underflow() {
    // The get area points into m_text, so that may be cleared only once all of it has been taken.
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    m_text.clear();
    // A read can give nothing to hand out (a lone odd byte of UTF-16).
    while (m_text.empty()) {
        if (!m_started) {
            m_started = true;
            TakeMark();
            continue;
        }
        if (m_sourceEnded) {
            if (!m_pendingError.empty()) {
                // Taking the reason out makes the failure throw once; a later call gives the end
                // of the data.
                const std::string error = std::exchange(m_pendingError, {});
                throw std::runtime_error(error);
            }
            return traits_type::eof();
        }
        const std::size_t got = ReadSource(m_carried);
        Convert(0, m_carried + got);
    }
    setg(m_text.data(), m_text.data(), m_text.data() + m_text.size());
    return traits_type::to_int_type(*gptr());
}

std::streamsize Utf8StreamBuffer::xsgetn(char* buffer, std::streamsize count) {
    // After this call the get area holds at least one byte, so 0 is returned only at the end or
    // for a count that is not positive.
    if (count <= 0 || traits_type::eq_int_type(underflow(), traits_type::eof())) return 0;
    const std::streamsize taken = std::min(count, static_cast<std::streamsize>(egptr() - gptr()));
    std::copy(gptr(), gptr() + taken, buffer);
    gbump(static_cast<int>(taken));
    return taken;
}
