/*
 * Opens a list file once and reads it many times over, through short-lived range buffers on the
 * one handle, none of them reaching past the size taken at opening. A caller may cut that size
 * into parts: CountLineFeeds gives what is needed to number a part's first line, and Walk hands
 * the part's lines to the FrameWalk. LineStart decides which part a line belongs to, by the offset
 * where it begins. IsUtf16 has to be asked before cutting, because the cuts go by single bytes.
 */
#include "python/FrameLines.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <istream>
#include <stdexcept>
#include <system_error>

#include "intake/InputEcho.h"
#include "intake/InputLines.h"
#include "intake/InputResolver.h"
#include "intake/MailFile.h"
#include "intake/SystemFile.h"
#include "python/FileRange.h"

namespace {

constexpr std::size_t kBlock = std::size_t{1} << 16;

[[noreturn]] void Refuse(const std::string& path, const std::string& reason) {
    throw std::invalid_argument(InputEcho::Quoted(path) + ": " + reason);
}

}  // namespace

FrameLines::FrameLines(const std::string& path) : m_path(path) {
    // System calls take a name only up to its first NUL, so "a\0b" would open "a".
    if (path.find('\0') != std::string::npos) Refuse(path, "a file name holds no NUL character");
    std::error_code error;
    const std::filesystem::path file = PathFromUtf8(path, error);
    if (error) Refuse(path, error.message());
    // Links are followed, so a link to a regular file is accepted. The type is checked before the
    // open, which could itself wait on a pipe.
    const auto status = std::filesystem::status(file, error);
    if (error) Refuse(path, error.message());
    if (std::filesystem::is_directory(status))
        Refuse(path, "a folder, not a list of payloads; zeb4decode.read(folder) reads its files");
    if (!std::filesystem::is_regular_file(status))
        Refuse(path, "not a regular file; a list of payloads is read from a file");
    m_file.reset(OpenBinaryForReading(file));
    if (!m_file) Refuse(path, std::strerror(errno));
    m_size = std::filesystem::file_size(file, error);
    if (error) Refuse(path, error.message());
}

// In little-endian UTF-16 a line feed is 0A 00, so the byte after 0A is still inside it, and 0A
// also occurs within other characters. A file of fewer than two bytes has no mark.
bool FrameLines::IsUtf16() {
    unsigned char mark[2] = {};
    if (std::fseek(m_file.get(), 0, SEEK_SET) != 0) return false;
    if (std::fread(mark, 1, 2, m_file.get()) != 2) return false;
    return (mark[0] == 0xFF && mark[1] == 0xFE) || (mark[0] == 0xFE && mark[1] == 0xFF);
}

bool FrameLines::BeginsWithPayload() {
    if (MailFile::Recognize(m_path)) return false;
    FileRange range(m_file.get(), 0, m_size);
    std::istream text(&range);
    InputLines lines(text, InputResolver::kStandardInputLimit);
    InputLine line;
    return lines.Next(line) && line.fault.empty() && InputResolver::PayloadFromArgument(line.input);
}

std::uint64_t FrameLines::CountLineFeeds(std::uint64_t begin, std::uint64_t end) {
    FileRange range(m_file.get(), begin, std::min(end, m_size));
    std::uint64_t count = 0;
    std::string block(kBlock, '\0');
    while (true) {
        const std::streamsize got = range.sgetn(block.data(), static_cast<std::streamsize>(block.size()));
        if (got <= 0) break;
        count += static_cast<std::uint64_t>(std::count(block.data(), block.data() + got, '\n'));
    }
    // A short read means either the end or a failure; taken for the end, a failure would give too
    // low a count and shift the later line numbers.
    if (range.ErrorNumber() != 0)
        Refuse(m_path, "cannot be read: " + SystemStreamBuffer::FailureReason(&range));
    return count;
}

// The search starts one byte early so that a line beginning exactly at `offset` is found. In
// "ab\ncd" offset 3 reads the feed at 2 and gives 3; offset 1 gives 3 too, but none with a limit
// of 2.
std::optional<std::uint64_t> FrameLines::LineStart(std::uint64_t offset, std::uint64_t limit) {
    if (offset == 0) return 0;
    if (offset >= m_size) return m_size;
    FileRange range(m_file.get(), offset - 1, m_size);
    for (std::uint64_t at = offset - 1; at < limit; ++at) {
        const auto ch = range.sbumpc();
        if (ch == std::char_traits<char>::eof()) return m_size;
        if (ch == '\n') return at + 1;
    }
    return std::nullopt;
}

void FrameLines::Walk(FrameWalk& walk, std::uint64_t begin, std::uint64_t end,
                      std::size_t firstLine) {
    // A part inside a line that began before it holds no line: it is not
    // read to that line's end.
    const auto from = LineStart(begin, end > 0 ? end - 1 : 0);
    if (!from) return;
    const std::uint64_t to = *LineStart(end, m_size);
    if (*from >= to) return;
    FileRange range(m_file.get(), *from, to);
    std::istream text(&range);
    InputLines lines(text, InputResolver::kStandardInputLimit);
    InputLine line;
    while (!walk.Stopped() && lines.Next(line)) {
        const std::size_t number = line.number + firstLine - 1;
        if (line.fault.empty())
            walk.Walk(line.input, number);
        else
            walk.Fail(line.input, line.fault, number);
    }
    // The rows already made stay; the failure gets a row of its own, named by the file and without
    // a line number.
    if (!lines.Error().empty())
        walk.Fail(m_path, InputEcho::Quoted(m_path) + " cannot be read: " + lines.Error());
}
