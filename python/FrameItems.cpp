/*
 * Turns a Python list, tuple, NumPy array or iterator of payloads into rows, a chunk at a time.
 * While the interpreter is held, each item's text or bytes are copied into one buffer and noted as
 * a form and a pair of offsets. The interpreter is then released and the chunk decoded from those
 * copies alone, after which the texts are taken over with the interpreter held again. Both buffers
 * are emptied for each new chunk, so offsets are valid within their own chunk only.
 */
#include "python/FrameItems.h"

#include <cmath>
#include <cstring>

#include <pybind11/numpy.h>

#include "decode/Payload.h"
#include "python/PythonItems.h"

namespace py = pybind11;

namespace {

// Items read with the interpreter before a chunk is decoded without it.
constexpr std::size_t kChunk = 4096;

constexpr const char* kPayloadForms = "a payload is a str of hexadecimal digits, a path or 9 bytes";

// Writes one code point as one to four bytes, six bits in each byte after the first: 0xE9 gives
// 0xC3 0xA9.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | ((code >> 18) & 0x07));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

// The missing marker is kept as a borrowed handle, so the caller must hold a reference to it until
// Read has returned.
FrameItems::FrameItems(py::handle items, py::handle missing) : m_missing(missing) {
    if (py::isinstance<py::array>(items)) {
        auto array = py::reinterpret_borrow<py::array>(items);
        if (array.ndim() != 1)
            throw py::type_error("frame takes a one-dimensional array of payloads, not one of " +
                                 std::to_string(array.ndim()) + " dimensions");
        m_arrayKind = array.dtype().kind();
        if (m_arrayKind != 'U' && m_arrayKind != 'S' && m_arrayKind != 'O')
            throw py::type_error("frame takes an array of str or bytes, not one of " +
                                 std::string(py::str(array.dtype())));
        // The code points are read in the machine's own order.
        if (!array.dtype().attr("isnative").cast<bool>())
            array = array.attr("astype")(array.dtype().attr("newbyteorder")("="));
        // Holding the array, which may be the converted copy made just above, keeps the memory
        // behind m_data alive. Size, stride and data are therefore read after the conversion.
        m_items = array;
        m_source = Source::Array;
        m_count = static_cast<std::size_t>(array.shape(0));
        m_itemSize = static_cast<std::size_t>(array.itemsize());
        // The stride is signed and need not equal the item size: a reversed view steps backwards
        // through memory, and a view of every second element steps over two items.
        m_stride = array.strides(0);
        m_data = static_cast<const char*>(array.data());
    } else if (PyList_Check(items.ptr()) || PyTuple_Check(items.ptr())) {
        m_items = py::reinterpret_borrow<py::object>(items);
        m_source = Source::Sequence;
        m_count = static_cast<std::size_t>(PySequence_Fast_GET_SIZE(items.ptr()));
    } else {
        if (!py::isinstance<py::iterable>(items))
            PythonItems::RaiseWrongType(items, "frame takes payloads in a list, a Series, an array, "
                                               "any iterable or the path of a list");
        m_items = py::iter(items);
        m_source = Source::Iterator;
    }
}

void FrameItems::Read(FrameRows& rows, FrameTexts& texts) {
    if (m_source != Source::Iterator) {
        rows.Reserve(m_count);
        texts.Reserve(m_count);
    }
    while (true) {
        m_text.clear();
        m_chunk.clear();
        // The end of the input still lets the chunk gathered so far be decoded before the return.
        // With exactly 4096 items the first pass ends with more still true, and a second pass
        // finds nothing, decodes an empty chunk and returns.
        bool more = true;
        while (more && m_chunk.size() < kChunk) {
            switch (m_source) {
                case Source::Sequence: more = FillFromSequence(); break;
                case Source::Array: more = FillFromArray(); break;
                case Source::Iterator: more = FillFromIterator(); break;
            }
        }
        {
            // Nothing inside this scope may touch a Python object, which is why the items were
            // copied into m_text beforehand. The scope ends before the texts are taken, so the
            // interpreter is held again by then.
            const py::gil_scoped_release release;
            DecodeChunk(rows);
        }
        texts.Take();
        // A signal handler that raised has left its exception set, and throwing here passes it on
        // to the caller.
        if (PyErr_CheckSignals() != 0) throw py::error_already_set();
        if (!more) return;
    }
}

// A list may change while a path-like item's __fspath__ runs: its length is
// read again for every item.
bool FrameItems::FillFromSequence() {
    if (m_next >= static_cast<std::size_t>(PySequence_Fast_GET_SIZE(m_items.ptr()))) return false;
    // An owned reference is taken because the item's own __fspath__ could remove it from the list
    // while it is being read.
    const auto item = py::reinterpret_borrow<py::object>(
        PySequence_Fast_GET_ITEM(m_items.ptr(), static_cast<Py_ssize_t>(m_next)));
    AddObject(item);
    return true;
}

bool FrameItems::FillFromArray() {
    if (m_next >= m_count) return false;
    AddArrayElement(m_data + static_cast<std::ptrdiff_t>(m_next) * m_stride);
    return true;
}

bool FrameItems::FillFromIterator() {
    const auto item = py::reinterpret_steal<py::object>(PyIter_Next(m_items.ptr()));
    // A null result means either the end or an exception raised by the iterable; only the error
    // indicator tells them apart.
    if (!item) {
        if (PyErr_Occurred()) throw py::error_already_set();
        return false;
    }
    AddObject(item);
    return true;
}

// Text is tried first, then bytes, then the missing values; anything else raises. The start offset
// is taken before either attempt, since AppendBytes writes straight into m_text.
void FrameItems::AddObject(py::handle item) {
    const std::size_t begin = m_text.size();
    py::object holder;
    if (const auto text = PythonItems::InputText(item, holder)) {
        m_text.append(*text);
        return Add(Form::Line, begin);
    }
    if (PythonItems::AppendBytes(item, m_text)) return Add(Form::Bytes, begin);
    const bool missing = item.is_none() || item.is(m_missing) ||
                         (PyFloat_Check(item.ptr()) && std::isnan(PyFloat_AS_DOUBLE(item.ptr())));
    // m_next is raised only in Add, so here it is still this item's own place, counted from 0.
    if (!missing)
        PythonItems::RaiseWrongType(item, ("item " + std::to_string(m_next) + ": " + kPayloadForms).c_str());
    // The value's printed form, such as None or nan, becomes the row's input name and opens its
    // error message.
    m_text.append(py::str(item));
    Add(Form::Missing, begin);
}

// NumPy pads a str or bytes element with NULs to the array's item size, and
// its value ends at the first of the padding. An element of exactly 9 bytes
// is a payload of its own, NULs and all.
void FrameItems::AddArrayElement(const char* element) {
    const std::size_t begin = m_text.size();
    if (m_arrayKind == 'O') {
        PyObject* item = nullptr;
        // The element is copied out rather than dereferenced, as an array's data need not be
        // aligned for a pointer. A null pointer in an object array counts as None.
        std::memcpy(&item, element, sizeof item);
        return AddObject(item != nullptr ? py::handle(item) : py::handle(Py_None));
    }
    if (m_arrayKind == 'S') {
        std::size_t size = m_itemSize;
        if (size != kPayloadSize)
            while (size > 0 && element[size - 1] == '\0') --size;
        m_text.append(element, size);
        return Add(Form::Bytes, begin);
    }
    // A str element takes four bytes per code point, so an item size of 80 holds up to 20, less
    // the zeros at its end.
    std::size_t count = m_itemSize / sizeof(std::uint32_t);
    const auto code = [element](std::size_t index) {
        std::uint32_t value = 0;
        std::memcpy(&value, element + index * sizeof value, sizeof value);
        return value;
    };
    while (count > 0 && code(count - 1) == 0) --count;
    for (std::size_t index = 0; index < count; ++index) AppendUtf8(m_text, code(index));
    Add(Form::Line, begin);
}

// The item's content must already be in m_text, whose present size becomes its end. Offsets are
// stored instead of views because later items may make the buffer reallocate.
void FrameItems::Add(Form form, std::size_t begin) {
    m_chunk.push_back({form, begin, m_text.size()});
    ++m_next;
}

// Runs without the interpreter and handles the items in the order they were read, which keeps the
// rows in input order.
void FrameItems::DecodeChunk(FrameRows& rows) {
    for (const Item& item : m_chunk) {
        const std::string_view text(m_text.data() + item.begin, item.end - item.begin);
        switch (item.form) {
            case Form::Line: {
                std::string_view input;
                const InputResolution resolution = m_input.ResolveLine(text, input);
                rows.Add(input, resolution);
                break;
            }
            case Form::Bytes:
                rows.Add(SingleInput::BytesName(text), SingleInput::FromBytes(text));
                break;
            case Form::Missing:
                rows.AddFailure(text, std::string(text) + " is a missing value, which holds no payload");
                break;
        }
    }
}
