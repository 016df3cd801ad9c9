#pragma once

#include <cstddef>
#include <vector>

#include "intake/SystemStreamBuffer.h"

// A stream buffer on an open file descriptor, for standard input or output.
// Unlike the library's own, a failed read or write neither throws nor looks
// like the end of the data: the buffer keeps the system's error number and
// the stream reports failure, so the program can say why.
class FileStreamBuffer : public SystemStreamBuffer {
public:
    enum class Direction { Read, Write };

    FileStreamBuffer(int fileDescriptor, Direction direction, std::size_t size = 1 << 16);
    ~FileStreamBuffer() override;
    FileStreamBuffer(const FileStreamBuffer&) = delete;
    FileStreamBuffer& operator=(const FileStreamBuffer&) = delete;

protected:
    int_type underflow() override;
    int_type overflow(int_type ch) override;
    int sync() override;

private:
    bool Flush();

    int m_fileDescriptor;
    std::vector<char> m_buffer;
};
