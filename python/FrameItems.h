#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <pybind11/pybind11.h>

#include "python/FrameRows.h"
#include "python/FrameTexts.h"
#include "python/SingleInput.h"

// The items of frame(), one row each, in their order: a list, a tuple, a
// one-dimensional NumPy array of str, bytes or objects, or any iterable.
// Each item is taken as decode_many() takes it: a str (or a path) as a line
// of a list, a buffer of bytes as the payload itself; None, NaN and
// pandas.NA are missing values, whose rows say so. The items are read a
// chunk at a time with the interpreter, and each chunk is decoded without
// it; between chunks a Ctrl+C is looked for.
class FrameItems {
public:
    // `missing` is pandas.NA, the missing value besides None and NaN.
    FrameItems(pybind11::handle items, pybind11::handle missing);

    // `texts` takes the rows' texts after each chunk. Raises TypeError for
    // an item of another type (naming its place), what the iterable raises,
    // and KeyboardInterrupt.
    void Read(FrameRows& rows, FrameTexts& texts);

private:
    enum class Form : std::uint8_t { Line, Bytes, Missing };
    struct Item {
        Form form;
        std::size_t begin;
        std::size_t end;
    };

    bool FillFromSequence();
    bool FillFromArray();
    bool FillFromIterator();
    void AddObject(pybind11::handle item);
    void AddArrayElement(const char* element);
    void Add(Form form, std::size_t begin);
    void DecodeChunk(FrameRows& rows);

    pybind11::object m_items;  // the sequence, the array or the iterator
    pybind11::handle m_missing;
    enum class Source { Sequence, Array, Iterator } m_source;
    char m_arrayKind = 0;  // NumPy's: 'U' str, 'S' bytes, 'O' objects
    std::size_t m_itemSize = 0;
    std::ptrdiff_t m_stride = 0;
    const char* m_data = nullptr;
    std::size_t m_next = 0;   // the place of the next item
    std::size_t m_count = 0;  // how many, where known
    std::string m_text;       // the chunk's items, one after another
    std::vector<Item> m_chunk;
    SingleInput m_input;
};
