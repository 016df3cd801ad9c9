/*
 * Pulls one item per call from a Python iterator, decodes it with one decoder kept throughout, and
 * returns the JSON as a Python object.
 */
#include "python/DecodeIterator.h"

#include "python/PythonItems.h"

namespace py = pybind11;

DecodeIterator::DecodeIterator(const py::iterable& items, const Bias& bias)
    : m_items(py::iter(items)), m_decoder(bias) {}

py::object DecodeIterator::Next() {
    py::object item = py::reinterpret_steal<py::object>(PyIter_Next(m_items.ptr()));
    if (!item) {
        // PyIter_Next gives null both at the end and on failure; only the error indicator
        // separates them.
        if (PyErr_Occurred()) throw py::error_already_set();
        throw py::stop_iteration();
    }
    return PythonItems::Result(PythonItems::Decode(m_decoder, item, LineEnd::Removed).json);
}
