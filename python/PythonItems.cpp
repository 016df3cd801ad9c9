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

// A line feed, and a carriage return before it, end a line and are no part of it.
std::string_view WithoutLineEnd(std::string_view line) {
    if (!line.ends_with('\n')) return line;
    line.remove_suffix(1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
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

[[noreturn]] void RaiseWrongType(py::handle item, const char* expected) {
    throw py::type_error(std::string(expected) + ", not " +
                         std::string(py::str(py::type::handle_of(item).attr("__name__"))));
}

}  // namespace

JsonOutcome PythonItems::Decode(JsonDecoder& decoder, py::handle item, LineEnd lineEnd) {
    if (PyUnicode_Check(item.ptr())) {
        py::object holder;
        std::string_view input = Utf8(item, holder);
        if (lineEnd == LineEnd::Removed) input = WithoutLineEnd(input);
        return decoder.DecodeInput(input);
    }
    BufferHold buffer;
    if (const auto bytes = Bytes(item, buffer.Get())) return decoder.DecodePayloadBytes(*bytes);
    RaiseWrongType(item, "a payload is a str of hexadecimal digits or 9 bytes");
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
