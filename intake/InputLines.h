#pragma once

#include <cstddef>
#include <iosfwd>
#include <istream>
#include <string>
#include <string_view>

#include "intake/LineReader.h"
#include "intake/Utf8StreamBuffer.h"

// One line of a list of inputs that names something.
struct InputLine {
    std::size_t number = 0;   // from 1, blank lines counted
    std::string_view input;   // what the line names; valid until the next line
    std::string fault;        // why the line names nothing, or empty
};

// A list of inputs, one a line, as --lines reads standard input and the
// Python module's decode_lines reads a text: in UTF-8 or, by its byte-order
// mark, UTF-16 (Utf8StreamBuffer); a line end is a line feed with any run of
// carriage returns before it; blank lines are skipped; a line longer than
// the limit is a fault of its own, read no further than the limit. Memory
// stays flat however long the list is.
class InputLines {
public:
    InputLines(std::istream& in, std::size_t lineLimit);

    // The next line that is not blank; false at the end of the list, or when
    // reading failed (Error() then says why).
    bool Next(InputLine& line);

    const std::string& Error() const { return m_reader.Error(); }

    // What `line` (without its line feed) names: blanks and carriage
    // returns around a payload are no part of it; anything else, such as a
    // file name, is taken as it stands, without the carriage returns of its
    // line end.
    static std::string_view Input(std::string_view line);

    // A message about the input on line `number`, so that it can be found.
    static std::string OnLine(std::size_t number, std::string_view message);

private:
    Utf8StreamBuffer m_buffer;
    std::istream m_text;
    LineReader m_reader;
    std::size_t m_lineLimit;
    std::size_t m_number = 0;
};
