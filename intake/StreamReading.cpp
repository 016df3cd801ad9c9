/*
 * Reads straight from a stream's buffer, so the stream's own state flags are neither asked nor
 * set, and turns failures into text. ReadAtMost calls ReadSome chunk by chunk until the limit, an
 * error or a short read.
 */
#include "intake/StreamReading.h"

#include <algorithm>
#include <istream>
#include <system_error>

#include "intake/SystemStreamBuffer.h"

namespace {

constexpr std::size_t kChunk = 1 << 16;

}  // namespace

std::size_t ReadSome(std::istream& in, char* buffer, std::size_t count, std::string& error) {
    std::streambuf* source = in.rdbuf();
    if (source == nullptr) {
        error = "there is no stream to read";
        return 0;
    }
    std::streamsize got = 0;
    try {
        got = source->sgetn(buffer, static_cast<std::streamsize>(count));
    } catch (const std::system_error& failure) {
        // The library's own file buffers throw where a read fails.
        error = failure.code().message();
        return 0;
    } catch (const std::exception& failure) {
        error = failure.what();
        return 0;
    }
    // Such a buffer keeps its error number instead of throwing, so it is asked after the read; the
    // bytes that came before the failure are still returned.
    const auto* system = dynamic_cast<const SystemStreamBuffer*>(source);
    if (system != nullptr && system->ErrorNumber() != 0)
        error = SystemStreamBuffer::FailureReason(source);
    return static_cast<std::size_t>(got);
}

StreamRead ReadAtMost(std::istream& in, std::size_t limit) {
    StreamRead read;
    while (read.text.size() < limit && read.error.empty()) {
        // A limit of 100000 is read as 65536 and then 34464 bytes.
        const std::size_t want = std::min(kChunk, limit - read.text.size());
        const std::size_t had = read.text.size();
        read.text.resize(had + want);
        const std::size_t got = ReadSome(in, read.text.data() + had, want, read.error);
        read.text.resize(had + got);
        if (got < want) break;
    }
    return read;
}
