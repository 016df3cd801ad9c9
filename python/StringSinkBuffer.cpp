/*
 * Collects stream output in a string: no put area is ever set, so single characters arrive through
 * overflow.
 */
#include "python/StringSinkBuffer.h"

StringSinkBuffer::int_type StringSinkBuffer::overflow(int_type ch) {
    if (!traits_type::eq_int_type(ch, traits_type::eof())) m_text.push_back(traits_type::to_char_type(ch));
    // Returning eof would report failure.
    return traits_type::not_eof(ch);
}

std::streamsize StringSinkBuffer::xsputn(const char* text, std::streamsize count) {
    m_text.append(text, static_cast<std::size_t>(count));
    return count;
}
