"""Decodes ZEB-1, ZEB-3 and BGAN status payloads as zeb4decode-cli does."""

# The functions are Python functions around the compiled ones, so that they
# pickle by name, as Dask and multiprocessing send them to worker processes;
# the compiled ones cannot be pickled.
from zeb4decode import _core
from zeb4decode._core import DecodeIterator, WalkIterator, __version__

__doc__ = _core.__doc__ + """
DataFrames, on pandas:

- frame(payloads): a row for each payload, typed columns named as the CSV
  header of zeb4decode-cli --format csv names them;
- read(path): what the message list shows for a folder, a mailbox export, a
  ".sbd" file or a mix (source, IMEI, MOMSN, time), then the same columns;
- zeb4decode.dask.read(paths_or_glob): the same as a Dask DataFrame.
"""
__all__ = ["DecodeIterator", "WalkIterator", "decode", "decode_inputs", "decode_lines",
           "decode_many", "decode_text", "frame", "read", "__version__"]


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


_OPTIONS_DOC = """``bias_lat`` and ``bias_lon`` are a latitude and a longitude text, as
zeb4decode-cli's --bias-lat and --bias-lon take them ("1-00.000N", "0-30W",
"1.5N", "-0.25"), subtracted from the positions of ZEB-3 reports; None is
no bias on that axis. A text that does not read raises ValueError, another
type TypeError.

``family`` is None for the columns of every reading, or the key of one
("zeb1", "zeb3" or "bgan") for the message's own columns and that
reading's alone; another key raises ValueError.

``texts`` False leaves out the columns of texts (the input, the payload's
digits, a coordinate's text...), which take most of the time and memory;
the error column stays, and so do the categories.

The columns are named as the header of zeb4decode-cli --format csv names
them (zeb3.adjustedLatitude.degrees), in its order, and typed: a number is
Int64, a flag boolean, a real number float64, a coordinate's degrees
float64 with NaN where it is no place, a kind or the page a category of the
words it takes, and a text string. A column of a reading that the message
has not (a ZEB-3 column of a BGAN status message) is <NA> or NaN. A failed
input keeps its row: its input and "error", the command line's message,
and nothing else. A text that is no UTF-8 has U+FFFD in place of the bytes,
as in the JSON report; unlike the CSV, a text from outside is not escaped.
"""


_FRAME_DOC = """A pandas DataFrame of payloads, one row for each, decoded as zeb4decode-cli decodes them.

``payloads`` is a list, a tuple, a pandas Series (whose index the frame
keeps), a one-dimensional NumPy array of str, bytes or objects, or any
iterable; each item is taken as decode_many() takes it: a str (or a path)
as a line of a list, its line end and the blanks around a payload removed:
a payload's digits, a ".sbd" file or "FILE#N"; bytes as the payload's 9
bytes (in an array of item size 9, every element is 9 bytes, NULs and
all). None, NaN and pandas.NA are missing values, whose rows say so in
their error. ``payloads`` may instead be the path (a str or a path-like
object) of a list of inputs, one a line, read as zeb4decode-cli --lines
reads standard input: UTF-8 or, by its mark, UTF-16, blank lines skipped,
each failure naming its line, and a line that names a folder or a text of
notifications giving a row for each of its messages; only a regular file
is read, so that a pipe cannot block the call.

"""

_FRAME_RAISES = """
The payloads are decoded in C++ straight into the columns' arrays, a few
thousand at a time, without the interpreter; Ctrl+C stops the call between
two of them. Raises TypeError for an item of another type (naming its
place), ValueError for a path that is no regular file, and whatever the
iterable raises.
"""

_READ_DOC = """A pandas DataFrame of what the message list shows for a folder, a mailbox export, a file or a mix.

``path`` is a path (a str or a path-like object), or a list of them, read
as zeb4decode-cli reads its INPUT arguments and the message list its
files, through the same walker: a folder gives a row for each of its
attachment files and each notification of its texts of notifications, in
natural name order (a Maildir one for each mail), a text of notifications
or a mailbox export one for each message, a ".sbd" file its payload. The
first columns are the message list's: "list.source" (the file's name, or
"FILE#N" for a notification), "list.imei" (a string) and "list.momsn"
(Int64) from the file's name or the notification, and "list.time", a UTC
timestamp where a notification gives its "Unix Time:" (NaT elsewhere, and
beyond the years that pandas holds). The columns of frame() follow, the same as
zeb4decode-cli --format csv writes for the same paths: an input that fails
keeps its row, with its "error".

"""

_READ_RAISES = """
The files are read in C++ without the interpreter; Ctrl+C stops the call
between two messages. Raises TypeError for a path of another type, and
ValueError for an option that does not read.
"""


def frame(payloads, *, bias_lat=None, bias_lon=None, family=None, texts=True):
    from zeb4decode import _frames
    items, index = _frames.items_of(payloads)
    return _frames.dataframe(
        _core.frame(items, bias_lat, bias_lon, family, texts, _frames.MISSING), index)


def read(path, *, bias_lat=None, bias_lon=None, family=None, texts=True):
    from zeb4decode import _frames
    return _frames.dataframe(_core.read(path, bias_lat, bias_lon, family, texts))


frame.__doc__ = _FRAME_DOC + _OPTIONS_DOC + _FRAME_RAISES
read.__doc__ = _READ_DOC + _OPTIONS_DOC + _READ_RAISES

# Each docstring after its first line, which names the compiled signature.
for _function in (decode, decode_text, decode_many, decode_inputs, decode_lines):
    _function.__doc__ = getattr(_core, _function.__name__).__doc__.split("\n\n", 1)[1]
del _function
