#include "python/FrameTexts.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <unordered_map>

namespace py = pybind11;

namespace {

// Texts kept for reuse in one column, at most: a column of a few words
// shares them all, and one of texts that seldom repeat stops looking them
// up once the table is full and one after another is new.
constexpr std::size_t kSharedTexts = 256;
constexpr std::size_t kMissesBeforeGivingUp = 1024;

bool IsAscii(std::string_view text) {
    for (char ch : text)
        if (static_cast<unsigned char>(ch) >= 0x80) return false;
    return true;
}

// A new str; the columns hold UTF-8 alone.
PyObject* NewText(std::string_view text) {
    PyObject* made = nullptr;
    if (IsAscii(text)) {
        made = PyUnicode_New(static_cast<Py_ssize_t>(text.size()), 127);
        if (made != nullptr) std::copy(text.begin(), text.end(), PyUnicode_1BYTE_DATA(made));
    } else {
        made = PyUnicode_DecodeUTF8(text.data(), static_cast<Py_ssize_t>(text.size()), nullptr);
    }
    if (made == nullptr) throw py::error_already_set();
    return made;
}

// Looks a text up by a view of its bytes.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

PyObject* Share(PyObject* object) {
    Py_INCREF(object);
    return object;
}

}  // namespace

// One column's objects, each a reference of the column's own.
class FrameTexts::Column {
public:
    Column() = default;
    Column(const Column&) = delete;
    Column& operator=(const Column&) = delete;
    ~Column() {
        for (PyObject* object : m_objects) Py_XDECREF(object);
        for (auto& [text, object] : m_shared) Py_DECREF(object);
    }

    void Take(FrameColumnData& data) {
        std::size_t begin = 0;
        for (std::size_t cell = 0; cell < data.ends.size(); ++cell) {
            const std::size_t row = data.textRows[cell];
            const std::size_t end = data.ends[cell];
            if (row >= m_objects.size()) m_objects.resize(std::max(row + 1, m_objects.size() + m_objects.size() / 2));
            m_objects[row] = Text({data.bytes.data() + begin, end - begin});
            begin = end;
        }
        // The last text points into the bytes, which go now.
        m_lastObject = nullptr;
        data.bytes.clear();
        data.ends.clear();
        data.textRows.clear();
    }

    void Reserve(std::size_t rows) { m_objects.reserve(rows); }

    // The first `rows` rows' objects; None where a row has no text.
    py::array Array(std::size_t rows) {
        py::array cells(py::dtype("O"), std::vector<py::ssize_t>{static_cast<py::ssize_t>(rows)});
        auto** out = static_cast<PyObject**>(cells.mutable_data());
        for (std::size_t row = 0; row < rows; ++row) {
            PyObject* object = row < m_objects.size() ? std::exchange(m_objects[row], nullptr) : nullptr;
            Py_XDECREF(out[row]);
            out[row] = object != nullptr ? object : Share(Py_None);
        }
        return cells;
    }

private:
    // A new reference, for the cell.
    PyObject* Text(std::string_view text) {
        if (m_lastObject != nullptr && text == m_last) return Share(m_lastObject);
        PyObject* object = nullptr;
        const auto found = m_looking ? m_shared.find(text) : m_shared.end();
        if (found != m_shared.end()) {
            object = Share(found->second);
            m_misses = 0;
        } else {
            object = NewText(text);
            if (m_shared.size() < kSharedTexts) m_shared.emplace(std::string(text), Share(object));
            else m_looking = ++m_misses < kMissesBeforeGivingUp;
        }
        m_last = text;
        m_lastObject = object;  // borrowed: the cell holds it
        return object;
    }

    std::vector<PyObject*> m_objects;
    std::unordered_map<std::string, PyObject*, TextHash, std::equal_to<>> m_shared;
    std::string_view m_last;
    PyObject* m_lastObject = nullptr;
    bool m_looking = true;
    std::size_t m_misses = 0;  // in a row, once the table is full
};

FrameTexts::FrameTexts(FrameColumns& columns) : m_columns(columns) {
    for (std::size_t column = 0; column < columns.Size(); ++column)
        m_texts.push_back(columns[column].type == FrameType::Text ? std::make_unique<Column>() : nullptr);
}

FrameTexts::~FrameTexts() = default;

void FrameTexts::Take() {
    for (std::size_t column = 0; column < m_texts.size(); ++column)
        if (m_texts[column]) m_texts[column]->Take(m_columns[column]);
}

void FrameTexts::Reserve(std::size_t rows) {
    for (const auto& text : m_texts)
        if (text) text->Reserve(rows);
}

py::array FrameTexts::Array(std::size_t column, std::size_t rows) {
    Take();
    return m_texts[column]->Array(rows);
}
