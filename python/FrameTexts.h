#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include "python/FrameColumns.h"

// The Text columns' cells as Python str objects, taken from the columns a
// few thousand rows at a time while they are filled, so that their UTF-8
// is never held for the whole frame beside the objects made of it. A text
// that repeats is made once and shared by its cells. With the interpreter
// held, always.
class FrameTexts {
public:
    explicit FrameTexts(FrameColumns& columns);
    ~FrameTexts();
    FrameTexts(const FrameTexts&) = delete;
    FrameTexts& operator=(const FrameTexts&) = delete;

    void Reserve(std::size_t rows);
    // Makes the objects of the cells filled since the last call, and clears
    // those cells from the columns.
    void Take();
    // The column's objects in its first `rows` rows as an object array
    // (None where a cell has none), which then holds them.
    pybind11::array Array(std::size_t column, std::size_t rows);

private:
    class Column;

    FrameColumns& m_columns;
    std::vector<std::unique_ptr<Column>> m_texts;  // one per column; none but for the Text columns
};
