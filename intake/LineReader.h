#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Reads a stream one line at a time with memory that stays flat however much
// comes in: a line longer than the limit is cut there and the rest of it is
// skipped, so a stream without line ends cannot grow the program.
class LineReader {
public:
    enum class Status { Line, TooLong, End, Failed, Stopped };
    // Asked before each block of the stream is read, with the bytes read so
    // far; false stops the reading there, inside a line too.
    using BlockWatch = std::function<bool(std::uint64_t bytesRead)>;

    LineReader(std::istream& in, std::size_t lineLimit);

    // The next line, without its line feed (and the carriage return before it,
    // if any). TooLong gives the first `lineLimit` bytes and how long the
    // line was in LineLength(). Failed leaves the reason in Error(); nothing
    // is read after it. Stopped: the watch said stop; nothing is read after it.
    Status Next(std::string_view& line);

    // Without a watch the reading never stops early.
    void WatchBlocks(BlockWatch watch) { m_watch = std::move(watch); }
    std::uint64_t BytesRead() const { return m_bytesRead; }

    std::size_t LineLength() const { return m_lineLength; }
    const std::string& Error() const { return m_error; }

    // How many bytes of the stream the lines given so far took, line feeds
    // included: where a reader that stops here goes on.
    std::uint64_t Consumed() const { return m_consumed; }
    // True when no byte follows the lines given so far; reads ahead to know.
    bool AtEnd();

private:
    bool Fill();

    std::istream& m_in;
    std::size_t m_lineLimit;
    std::vector<char> m_buffer;
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
    bool m_atEnd = false;
    std::string m_line;
    std::size_t m_lineLength = 0;
    std::string m_error;
    std::uint64_t m_consumed = 0;
    BlockWatch m_watch;
    std::uint64_t m_bytesRead = 0;
    bool m_stopped = false;
};
