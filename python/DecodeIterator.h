#pragma once

#include <pybind11/pybind11.h>

#include "intake/BiasText.h"
#include "python/JsonDecoder.h"

// The iterator that decode_many returns: takes one item from the iterable
// only when the next result is asked for, so neither the items nor the
// results are ever held all at once.
class DecodeIterator {
public:
    DecodeIterator(const pybind11::iterable& items, const Bias& bias);

    // The next result; an input that fails gives its error object, as
    // --json writes it, and the items after it are still decoded.
    pybind11::object Next();

private:
    pybind11::iterator m_items;
    JsonDecoder m_decoder;
};
