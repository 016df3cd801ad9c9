#pragma once

#include <istream>
#include <memory>

#include <pybind11/pybind11.h>

#include "intake/InputLines.h"
#include "python/WalkIterator.h"

// The lines of a text that Python hands over in pieces of str or bytes (the
// lines of a file opened either way, a list of lines, one whole text, the
// blocks of a read), read as zeb4decode-cli --lines reads standard input:
// the pieces are one text, so a line may span pieces and a piece may hold
// many lines, and a UTF-16 text read as bytes is read by its byte-order mark.
// A piece is taken only when the lines before it have been read.
class PythonLines {
public:
    explicit PythonLines(const pybind11::handle& pieces);
    ~PythonLines();

    // The next line that names something, as WalkIterator takes it; false at
    // the end. An error of the iterable, or a piece of another type, is raised
    // once the lines before it have been taken.
    bool Next(WalkItem& item);

private:
    class PieceBuffer;

    std::unique_ptr<PieceBuffer> m_pieces;
    std::istream m_text;
    InputLines m_lines;
};
