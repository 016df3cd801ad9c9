#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "python/FrameWalk.h"

// A list of inputs in a file, one a line, walked as zeb4decode-cli --lines
// walks standard input (UTF-8, or UTF-16 by its mark; blank lines skipped;
// each failure naming its line), whole or a part at a time: a part holds
// the lines that begin in it, so that parts cut anywhere cover each line
// once, and its lines are numbered as in the whole file.
class FrameLines {
public:
    // Opens the list; only a regular file, so that a pipe of that name
    // cannot block the call. Raises std::invalid_argument saying why not.
    explicit FrameLines(const std::string& path);

    std::uint64_t Size() const { return m_size; }
    // Whether the file reads as a list of payloads rather than a text of
    // notifications or a mail: its first line that is not blank is a payload.
    bool BeginsWithPayload();
    // Whether the text is UTF-16, by its mark: its parts cannot be cut apart.
    bool IsUtf16();
    // Line feeds in [begin, end), so that a part knows its first line.
    std::uint64_t CountLineFeeds(std::uint64_t begin, std::uint64_t end);

    // The lines that begin in the part from `begin` to `end`, the first of
    // them line `firstLine` of the file: each part begins after the first
    // line feed at or after begin - 1, and the first at 0.
    void Walk(FrameWalk& walk, std::uint64_t begin, std::uint64_t end, std::size_t firstLine);

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    // Where the first line to begin at or after `offset` begins, looking no
    // further than `limit`: the position after the first line feed at or
    // after offset - 1, 0 for 0, the size where no line feed follows; none
    // where no line feed comes before `limit`.
    std::optional<std::uint64_t> LineStart(std::uint64_t offset, std::uint64_t limit);

    std::string m_path;
    std::unique_ptr<std::FILE, FileCloser> m_file;
    std::uint64_t m_size = 0;
};
