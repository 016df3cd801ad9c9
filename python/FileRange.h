#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "intake/SystemStreamBuffer.h"

// The bytes of one part of a file, [begin, end), as a stream, read a block
// at a time so that memory stays flat however large the part is. A failed
// read keeps the system's error number, which the reader words.
class FileRange : public SystemStreamBuffer {
public:
    FileRange(std::FILE* file, std::uint64_t begin, std::uint64_t end);

protected:
    int_type underflow() override;

private:
    std::FILE* m_file;
    std::uint64_t m_left;
    std::string m_block;
};
