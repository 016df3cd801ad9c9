#include "python/PythonItems.h"

namespace py = pybind11;

namespace {

// A str's UTF-8 bytes. Lone surrogates that stand for undecodable bytes (as
// os.fsdecode gives for a file name) become those bytes again, so a name
// reaches the file system as it came from it. Any other lone surrogate is
// no character: it is passed as its three bytes, which are no UTF-8, so that
// it is refused and shown escaped rather than raising Python's own error.
std::string_view Utf8(py::handle text, py::object& holder) {
    Py_ssize_t size = 0;
    if (const char* data = PyUnicode_AsUTF8AndSize(text.ptr(), &size))
        return {data, static_cast<std::size_t>(size)};
    PyErr_Clear();
    holder = py::reinterpret_steal<py::object>(
        PyUnicode_AsEncodedString(text.ptr(), "utf-8", "surrogateescape"));
    if (!holder) {
        PyErr_Clear();
        holder = py::reinterpret_steal<py::object>(
            PyUnicode_AsEncodedString(text.ptr(), "utf-8", "surrogatepass"));
    }
    if (!holder) throw py::error_already_set();
    return {PyBytes_AS_STRING(holder.ptr()), static_cast<std::size_t>(PyBytes_GET_SIZE(holder.ptr()))};
}

// A str, or what os.fspath gives for a path-like object, as UTF-8; `holder`
// keeps the bytes alive.
std::optional<std::string_view> InputOf(py::handle item, py::object& holder) {
    if (PyUnicode_Check(item.ptr())) return Utf8(item, holder);
    if (!PyObject_HasAttrString(item.ptr(), "__fspath__")) return std::nullopt;
    py::object path = py::reinterpret_steal<py::object>(PyOS_FSPath(item.ptr()));
    if (!path) throw py::error_already_set();
    if (PyUnicode_Check(path.ptr())) {
        const std::string_view text = Utf8(path, holder);
        // The text lives in the str, which the holder keeps, unless it made a bytes copy.
        if (!holder) holder = std::move(path);
        return text;
    }
    if (!PyBytes_Check(path.ptr())) return std::nullopt;
    holder = std::move(path);
    return std::string_view(PyBytes_AS_STRING(holder.ptr()),
                            static_cast<std::size_t>(PyBytes_GET_SIZE(holder.ptr())));
}

// The bytes of a buffer, kept readable by `buffer` for as long as it lives.
std::optional<std::string_view> Bytes(py::handle item, Py_buffer& buffer) {
    if (!PyObject_CheckBuffer(item.ptr())) return std::nullopt;
    if (PyObject_GetBuffer(item.ptr(), &buffer, PyBUF_SIMPLE) != 0) throw py::error_already_set();
    return std::string_view(static_cast<const char*>(buffer.buf), static_cast<std::size_t>(buffer.len));
}

class BufferHold {
public:
    ~BufferHold() {
        if (m_buffer.obj) PyBuffer_Release(&m_buffer);
    }
    Py_buffer& Get() { return m_buffer; }

private:
    Py_buffer m_buffer{};
};

}  // namespace

std::optional<std::string_view> PythonItems::InputText(py::handle item, py::object& holder) {
    return InputOf(item, holder);
}

bool PythonItems::AppendBytes(py::handle item, std::string& out) {
    BufferHold buffer;
    const auto bytes = Bytes(item, buffer.Get());
    if (bytes) out.append(*bytes);
    return bytes.has_value();
}

JsonOutcome PythonItems::Decode(JsonDecoder& decoder, py::handle item, LineEnd lineEnd) {
    py::object holder;
    if (const std::optional<std::string_view> input = InputOf(item, holder))
        return lineEnd == LineEnd::Removed ? decoder.DecodeLine(*input) : decoder.DecodeInput(*input);
    BufferHold buffer;
    if (const auto bytes = Bytes(item, buffer.Get())) return decoder.DecodePayloadBytes(*bytes);
    RaiseWrongType(item, "a payload is a str of hexadecimal digits, a path or 9 bytes");
}

std::string PythonItems::Input(py::handle item) {
    py::object holder;
    if (const std::optional<std::string_view> input = InputOf(item, holder)) return std::string(*input);
    RaiseWrongType(item, "an input is a str or a path, as zeb4decode-cli takes an INPUT");
}

std::optional<std::string> PythonItems::Piece(py::handle piece) {
    if (PyUnicode_Check(piece.ptr())) {
        py::object holder;
        return std::string(Utf8(piece, holder));
    }
    BufferHold buffer;
    if (const auto bytes = Bytes(piece, buffer.Get())) return std::string(*bytes);
    return std::nullopt;
}

void PythonItems::RaiseWrongType(py::handle item, const char* expected) {
    throw py::type_error(std::string(expected) + ", not " +
                         std::string(py::str(py::type::handle_of(item).attr("__name__"))));
}

JsonOutcome PythonItems::DecodeText(JsonDecoder& decoder, py::handle text) {
    if (PyUnicode_Check(text.ptr())) {
        py::object holder;
        return decoder.DecodeNotification(Utf8(text, holder));
    }
    BufferHold buffer;
    if (const auto bytes = Bytes(text, buffer.Get())) return decoder.DecodeNotification(*bytes);
    RaiseWrongType(text, "a notification is a str or bytes");
}

py::object PythonItems::Result(std::string_view json) {
    // Looked up once and kept for the life of the process: a static
    // py::object would be released after the interpreter has gone.
    static py::object* const loads = new py::object(py::module_::import("json").attr("loads"));
    return (*loads)(py::str(json.data(), json.size()));
}

py::object PythonItems::ResultOrRaise(const JsonOutcome& outcome) {
    if (!outcome.errorMessage.empty()) throw py::value_error(outcome.errorMessage);
    return Result(outcome.json);
}

Bias PythonItems::ReadBias(py::handle bias) {
    if (bias.is_none()) return {};
    constexpr const char* kExpected =
        "bias is a pair of texts, a latitude and a longitude, such as (\"1-00.000N\", \"0-30W\")";
    if (!PyTuple_Check(bias.ptr()) && !PyList_Check(bias.ptr())) RaiseWrongType(bias, kExpected);
    const py::sequence pair = py::reinterpret_borrow<py::sequence>(bias);
    if (pair.size() != 2)
        throw py::type_error(std::string(kExpected) + ", not " + std::to_string(pair.size()) +
                             " items");
    Bias read;
    const auto take = [&](BiasAxis axis, py::handle text, std::int32_t& value) {
        if (!PyUnicode_Check(text.ptr())) RaiseWrongType(text, kExpected);
        py::object holder;
        const std::string_view utf8 = Utf8(text, holder);
        const auto reading = BiasText::Read(axis, utf8);
        if (!reading) throw py::value_error("bias: " + BiasText::Refusal(axis, utf8));
        value = *reading;
    };
    take(BiasAxis::Latitude, pair[0], read.latitude);
    take(BiasAxis::Longitude, pair[1], read.longitude);
    return read;
}
