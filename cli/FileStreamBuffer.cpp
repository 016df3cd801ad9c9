#include "cli/FileStreamBuffer.h"

#include <cerrno>
#include <unistd.h>

#ifdef _WIN32
#include <stdlib.h>
#include <windows.h>
#endif

namespace {

// Why a write failed. Windows says that the reader of a pipe has gone in
// words of its own, which its C library gives as EINVAL: it is the broken
// pipe of other systems, and is named so.
int WriteFailure() {
#ifdef _WIN32
    if (_doserrno == ERROR_NO_DATA || _doserrno == ERROR_BROKEN_PIPE ||
        _doserrno == ERROR_PIPE_NOT_CONNECTED)
        return EPIPE;
#endif
    return errno;
}

}  // namespace

FileStreamBuffer::FileStreamBuffer(int fileDescriptor, Direction direction, std::size_t size)
    : m_fileDescriptor(fileDescriptor), m_buffer(size) {
    // A reader's put area stays null, which is how Flush knows there is nothing to write. A writer
    // needs a `size` of at least 1, since overflow stores a character right after flushing.
    if (direction == Direction::Write) setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    else setg(m_buffer.data(), m_buffer.data(), m_buffer.data());
}

FileStreamBuffer::~FileStreamBuffer() { Flush(); }

FileStreamBuffer::int_type FileStreamBuffer::underflow() {
    if (ErrorNumber() != 0) return traits_type::eof();
    ssize_t count = 0;
    do {
        count = ::read(m_fileDescriptor, m_buffer.data(), m_buffer.size());
    } while (count < 0 && errno == EINTR);
    if (count < 0) SetErrorNumber(errno);
    if (count <= 0) return traits_type::eof();
    setg(m_buffer.data(), m_buffer.data(), m_buffer.data() + count);
    return traits_type::to_int_type(*gptr());
}

FileStreamBuffer::int_type FileStreamBuffer::overflow(int_type ch) {
    if (!Flush()) return traits_type::eof();
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
    return ch;
}

int FileStreamBuffer::sync() { return Flush() ? 0 : -1; }

// Writes what is buffered; after one failure nothing more is written.
bool FileStreamBuffer::Flush() {
    if (pbase() == nullptr) return true;
    const char* next = pbase();
    while (ErrorNumber() == 0 && next < pptr()) {
        const ssize_t count = ::write(m_fileDescriptor, next, static_cast<std::size_t>(pptr() - next));
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) SetErrorNumber(WriteFailure());
        else next += count;
    }
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return ErrorNumber() == 0;
}
