// zeb4decode._core, the compiled part of the Python package zeb4decode: the
// command-line decoder's inputs and JSON objects as Python calls and dicts,
// from the same window-free core. The package's own functions call these.
#include <memory>

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include "python/DecodeIterator.h"
#include "python/PythonItems.h"
#include "res/Version.h"

namespace py = pybind11;
using namespace pybind11::literals;

namespace {

constexpr const char* kModuleDoc = R"(Decodes ZEB-1, ZEB-3 and BGAN status payloads as zeb4decode-cli does.

Every result is a dict with the keys and values of one JSON object of
``zeb4decode-cli --json``: "input", "payload", "time", "esn", "page"
("zeb3", "bgan" or "invalid"), "zeb1", "zeb3" and "bgan" (None when the
payload is not of that kind). Coordinates are dicts with "value", in
thousandths of an arc-minute (60000 to the degree), and "text".

A bias is a pair of texts, a latitude and a longitude, as zeb4decode-cli's
--bias-lat and --bias-lon take them; it is subtracted from the positions of
ZEB-3 reports. Each text is degrees and minutes as the ZEB-3 page shows them,
the minutes with up to three decimals ("1-00.000N", "0-30W", "-0-30"), or
decimal degrees ("1.5N", "1.5S", "-1.5"), rounded to the nearest thousandth
of a minute: N or S for the latitude, E or W for the longitude, or a leading
minus where there is no letter, in ASCII digits, a latitude below 90 degrees
and a longitude below 180. For example ("1-00.000N", "0-30W") or
("1.5N", "-0.25"). A text that does not read raises ValueError, a bias of
another shape TypeError.
)";

constexpr const char* kDecodeDoc = R"(decode(payload: str | bytes, *, bias: tuple[str, str] | None = None) -> dict

Decodes one payload and returns its result.

``payload`` is a str, which takes what zeb4decode-cli takes as an INPUT:
18 hexadecimal digits in any letter case, "0x" or "0X" and 18 digits, or the
name of a ".sbd" attachment file, which is read; or bytes (bytearray,
memoryview) that are the 9 payload bytes themselves, named in "input" by
their digits.

Raises ValueError with zeb4decode-cli's message when the payload is none of
these or the bias does not read, TypeError for an object of another type.
)";

constexpr const char* kDecodeTextDoc = R"(decode_text(text: str | bytes, *, bias: tuple[str, str] | None = None) -> dict

Decodes a pasted message notification and returns its result.

``text`` (str or bytes) is what zeb4decode-cli reads from standard input for
"-": a payload once white space is trimmed, or else a notification whose
"Payload:" value is decoded, with its "Unix Time:" and "ESN:" (or "IMEI:")
values in "time" and "esn". "input" is "-", as the command line names it.
Texts longer than 1 MiB are refused.

Raises ValueError with zeb4decode-cli's message when the text holds no
payload or the bias does not read.
)";

constexpr const char* kDecodeManyDoc = R"(decode_many(items: Iterable[str | bytes], *, bias: tuple[str, str] | None = None) -> Iterator[dict]

Decodes payloads one after another, yielding a result for each item.

Each item is taken as decode() takes it; a str may end in a line end ("\n"
or "\r\n"), which is removed, so the lines of an open file can be passed as
they are. Items are read only as results are asked for, and nothing is kept
from one to the next, so an iterable of any length runs in flat memory.

An item that gives no payload does not end the iteration: its result is the
error object of zeb4decode-cli --json, {"input": ..., "error": ...}, with the
input cut after 256 bytes. A bias that does not read raises ValueError at
once; an item of another type raises TypeError.
)";

}  // namespace

PYBIND11_MODULE(_core, module) {
    // The signatures are written in the docstrings: pybind11 would name the
    // payload's type "handle".
    py::options options;
    options.disable_function_signatures();
    module.doc() = kModuleDoc;
    module.attr("__version__") = std::string(kProductVersion);

    py::class_<DecodeIterator>(module, "DecodeIterator",
                               "The iterator of decode_many's results.")
        .def("__iter__", [](py::object self) { return self; })
        .def("__next__", &DecodeIterator::Next);

    module.def(
        "decode",
        [](py::handle payload, py::handle bias) {
            JsonDecoder decoder(PythonItems::ReadBias(bias));
            return PythonItems::ResultOrRaise(PythonItems::Decode(decoder, payload, LineEnd::Kept));
        },
        "payload"_a, py::kw_only(), "bias"_a = py::none(), kDecodeDoc);
    module.def(
        "decode_text",
        [](py::handle text, py::handle bias) {
            JsonDecoder decoder(PythonItems::ReadBias(bias));
            return PythonItems::ResultOrRaise(PythonItems::DecodeText(decoder, text));
        },
        "text"_a, py::kw_only(), "bias"_a = py::none(), kDecodeTextDoc);
    module.def(
        "decode_many",
        [](const py::iterable& items, py::handle bias) {
            return std::make_unique<DecodeIterator>(items, PythonItems::ReadBias(bias));
        },
        "items"_a, py::kw_only(), "bias"_a = py::none(), kDecodeManyDoc);
}
