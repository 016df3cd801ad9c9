#pragma once

#include <cstddef>
#include <streambuf>
#include <string>
#include <vector>

// A stream buffer on an open file descriptor, for standard input or output.
// Unlike the library's own, a failed read or write neither throws nor looks
// like the end of the data: the buffer keeps the system's error number and
// the stream reports failure, so the program can say why.
class FileStreamBuffer : public std::streambuf {
public:
    enum class Direction { Read, Write };

    FileStreamBuffer(int fileDescriptor, Direction direction, std::size_t size = 1 << 16);
    ~FileStreamBuffer() override;
    FileStreamBuffer(const FileStreamBuffer&) = delete;
    FileStreamBuffer& operator=(const FileStreamBuffer&) = delete;

    // 0 until a read or write fails.
    int ErrorNumber() const { return m_errorNumber; }

    // Why the stream on `buffer` failed: the system's text where `buffer` is a
    // FileStreamBuffer that kept one, else a general text.
    static std::string FailureReason(const std::streambuf* buffer);

protected:
    int_type underflow() override;
    int_type overflow(int_type ch) override;
    int sync() override;

private:
    bool Flush();

    int m_fileDescriptor;
    std::vector<char> m_buffer;
    int m_errorNumber = 0;
};
