#pragma once

#include <pybind11/pybind11.h>

#include "python/FrameRows.h"
#include "python/FrameTexts.h"

// Hands a filled frame's columns to Python, each as (name, type, values,
// more): "integer" and "flag" with their values and the mask that is True
// where there is none, "real" and "time" with their values, "category" with
// its codes and categories, "text" with an object array of str and None
// (FrameTexts makes them). The values' vectors become the arrays' memory as
// they are, uncopied.
class FrameArrays {
public:
    static pybind11::list ToPython(FrameRows& rows, FrameTexts& texts);
};
