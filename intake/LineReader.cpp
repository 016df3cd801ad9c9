/*
 * Cuts a stream into lines through one buffer of fixed size, which Fill refills whenever its bytes
 * are used up. A line that lies whole in the buffer is given out as a view of it; one that crosses
 * a refill, or is too long, is gathered in m_line. Either view must be used before the next call
 * of Next or AtEnd, as both can overwrite what it points to.
 */
#include "intake/LineReader.h"

#include <algorithm>
#include <cstring>

#include "intake/StreamReading.h"

namespace {

constexpr std::size_t kBufferSize = 1 << 16;

std::string_view WithoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

LineReader::LineReader(std::istream& in, std::size_t lineLimit)
    : m_in(in), m_lineLimit(lineLimit), m_buffer(kBufferSize) {}

bool LineReader::Fill() {
    if (m_atEnd) return false;
    if (m_watch && !m_watch(m_bytesRead)) {
        m_stopped = m_atEnd = true;
        return false;
    }
    m_begin = 0;
    m_end = ReadSome(m_in, m_buffer.data(), m_buffer.size(), m_error);
    m_bytesRead += m_end;
    if (m_end == 0) m_atEnd = true;
    return m_end > 0;
}

LineReader::Status LineReader::Next(std::string_view& line) {
    m_line.clear();
    m_lineLength = 0;
    while (true) {
        if (m_begin == m_end && !Fill()) {
            // A stop or a failure drops the part of a line gathered so far; only the true end
            // gives it out.
            if (m_stopped) return Status::Stopped;
            if (!m_error.empty()) return Status::Failed;
            if (m_lineLength == 0) return Status::End;
            break;  // the last line has no line feed
        }
        const char* start = m_buffer.data() + m_begin;
        const std::size_t available = m_end - m_begin;
        const void* feed = std::memchr(start, '\n', available);
        const std::size_t length =
            feed != nullptr ? static_cast<std::size_t>(static_cast<const char*>(feed) - start) : available;
        // A whole line inside the buffer is handed out in place, uncopied.
        if (feed != nullptr && m_lineLength == 0 && length <= m_lineLimit) {
            m_begin += length + 1;
            m_lineLength = length;
            m_consumed += length + 1;
            line = WithoutCarriageReturn(std::string_view(start, length));
            return Status::Line;
        }
        // Bytes past the limit are counted but not kept: with a limit of 4, "abcdefg" leaves
        // "abcd" and a length of 7, hence TooLong.
        if (m_line.size() < m_lineLimit)
            m_line.append(start, std::min(length, m_lineLimit - m_line.size()));
        m_lineLength += length;
        m_begin += length;
        if (feed != nullptr) {
            ++m_begin;
            ++m_consumed;
            break;
        }
    }
    m_consumed += m_lineLength;
    line = WithoutCarriageReturn(m_line);
    return m_lineLength > m_lineLimit ? Status::TooLong : Status::Line;
}

bool LineReader::AtEnd() { return m_begin == m_end && !Fill(); }
