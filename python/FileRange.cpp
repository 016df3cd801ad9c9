/*
 * Serves a byte range of an open file through a stream buffer: the constructor seeks to its start,
 * and underflow refills the block once the reader has used it up.
 */
#include "python/FileRange.h"

#include <algorithm>
#include <cerrno>

namespace {

constexpr std::size_t kBlock = std::size_t{1} << 16;

}  // namespace

FileRange::FileRange(std::FILE* file, std::uint64_t begin, std::uint64_t end)
    : m_file(file), m_left(end > begin ? end - begin : 0), m_block(kBlock, '\0') {
    if (std::fseek(m_file, static_cast<long>(begin), SEEK_SET) != 0) {
        SetErrorNumber(errno);
        m_left = 0;
    }
}

FileRange::int_type FileRange::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (m_left == 0) return traits_type::eof();
    // A range of 100000 bytes asks for 65536 and then 34464, so no read goes past its end.
    const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(m_left, kBlock));
    const std::size_t read = std::fread(m_block.data(), 1, wanted, m_file);
    if (read == 0) {
        // Reading nothing is an error only if ferror says so; otherwise the file ended before the
        // range did.
        if (std::ferror(m_file) != 0) SetErrorNumber(errno != 0 ? errno : EIO);
        m_left = 0;
        return traits_type::eof();
    }
    m_left -= read;
    setg(m_block.data(), m_block.data(), m_block.data() + read);
    return traits_type::to_int_type(*gptr());
}
