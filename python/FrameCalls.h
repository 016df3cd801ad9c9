#pragma once

#include <pybind11/pybind11.h>

// The compiled calls under zeb4decode.frame, zeb4decode.read and
// zeb4decode.dask.read, which give each frame's columns as FrameArrays hands
// them over; the package makes the DataFrame.
void DefineFrameCalls(pybind11::module_& module);
