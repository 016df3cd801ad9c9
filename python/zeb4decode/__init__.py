"""Decodes ZEB-1, ZEB-3 and BGAN status payloads as zeb4decode-cli does."""

# The functions are Python functions around the compiled ones, so that they
# pickle by name, as Dask and multiprocessing send them to worker processes;
# the compiled ones cannot be pickled.
from zeb4decode import _core
from zeb4decode._core import DecodeIterator, WalkIterator, __version__

__doc__ = _core.__doc__
__all__ = ["DecodeIterator", "WalkIterator", "decode", "decode_inputs", "decode_lines",
           "decode_many", "decode_text", "__version__"]


def decode(payload, *, bias=None):
    return _core.decode(payload, bias=bias)


def decode_text(text, *, bias=None):
    return _core.decode_text(text, bias=bias)


def decode_many(items, *, bias=None):
    return _core.decode_many(items, bias=bias)


def decode_inputs(inputs, *, bias=None):
    return _core.decode_inputs(inputs, bias=bias)


def decode_lines(lines, *, bias=None):
    return _core.decode_lines(lines, bias=bias)


# Each docstring after its first line, which names the compiled signature.
for _function in (decode, decode_text, decode_many, decode_inputs, decode_lines):
    _function.__doc__ = getattr(_core, _function.__name__).__doc__.split("\n\n", 1)[1]
del _function
