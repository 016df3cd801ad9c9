// zeb4decode._core, the compiled part of the Python package zeb4decode: the
// command-line decoder's inputs and JSON objects as Python calls and dicts,
// and the columns of DataFrames (FrameCalls), from the same window-free core.
// The package's own functions call these.
#include <memory>

#include <pybind11/pybind11.h>

#include "python/DecodeIterator.h"
#include "python/FrameCalls.h"
#include "mail/MailLayer.h"
#include "python/PythonItems.h"
#include "python/PythonLines.h"
#include "python/WalkIterator.h"
#include "res/Version.h"

namespace py = pybind11;
using namespace pybind11::literals;

namespace {

// Becomes the module's __doc__. The units fit together as follows: the text 45-30.123N is 45 *
// 60000 + 30123 = 2730123 in "value", and 45 + 30.123 / 60 = 45.50205 in "degrees".
constexpr const char* kModuleDoc = R"(Decodes ZEB-1, ZEB-3 and BGAN status payloads as zeb4decode-cli does.

Every result is a dict with the keys and values of one JSON object of
``zeb4decode-cli --json``: "input", "payload", "time", "esn", "page"
("zeb3", "bgan" or "invalid"), "zeb1", "zeb3" and "bgan" (None when the
payload is not of that kind). A coordinate is a dict of "value", in
thousandths of an arc-minute (60000 to the degree), "text" (45-30.123N) and
"degrees", signed decimal degrees rounded to six decimals, north and east
positive (None for the values that stand for no valid fix). A failed input's
result, where a call yields one rather than raising, is {"input": ...,
"error": ...}.

The calls, each on one form of zeb4decode-cli:

- decode(payload): one payload, one attachment file or one notification of a
  file ("day.txt#2"), as one INPUT;
- decode_text(text): a pasted notification, as "-" reads standard input;
- decode_many(items): a result for each item, as decode() takes it;
- decode_inputs(inputs): inputs as INPUT arguments: a folder gives a result
  for each of its files, a text of notifications one for each notification;
- decode_lines(lines): the lines of a list, as --lines reads standard input.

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

Every error of the module is a ValueError (what was given does not read) or
a TypeError (it is of another type), in the module's own words.
)";

// Shared by the docstrings that Doc builds. It has no line end of its own: the text joined after
// it begins with two, which close this paragraph and leave a blank line.
constexpr const char* kBiasArgument = R"(``bias`` is None (no bias) or a pair (tuple or list) of a latitude and a
longitude text, in the forms the module's docstring gives; a text that does
not read raises ValueError before anything is decoded, a bias of another
shape TypeError.)";

// The first line is the signature Python's help shows, written by hand because pybind11's own are
// turned off below. It has to be changed together with the arguments given to module.def.
constexpr const char* kDecodeDoc = R"(decode(payload: str | os.PathLike | bytes, *, bias: tuple[str, str] | None = None) -> dict

Decodes one payload and returns its result.

``payload`` is a str or a path, which takes what zeb4decode-cli takes as an
INPUT that gives one message: 18 hexadecimal digits in any letter case, "0x"
or "0X" and 18 digits, the name of a ".sbd" attachment file, which is read,
or "FILE#N", the Nth notification of a text of notifications (from 1); or
bytes (bytearray, memoryview) that are the 9 payload bytes themselves, named
in "input" by their digits. A folder or a whole text of notifications may
hold many messages: decode_inputs() yields a result for each, and decode()
raises ValueError saying so.

)";

// The ValueError is raised by PythonItems::ResultOrRaise from the outcome's message, the TypeError
// by PythonItems::RaiseWrongType before anything is decoded.
constexpr const char* kDecodeRaises = R"(

Raises ValueError with zeb4decode-cli's message when the payload is none of
these, TypeError for an object of another type. "-" is refused: the module
never reads its process's standard input.
)";

// The size limit is stated here in words only, and again for a line in kDecodeLinesDoc, where
// PythonLines applies InputResolver::kStandardInputLimit. A change of that constant does not reach
// either text.
constexpr const char* kDecodeTextDoc = R"(decode_text(text: str | bytes, *, bias: tuple[str, str] | None = None) -> dict

Decodes a pasted message notification and returns its result.

``text`` (str or bytes) is what zeb4decode-cli reads from standard input for
"-": a payload once white space is trimmed, or else a notification whose
"Payload:" value is decoded, with its "Unix Time:" and "ESN:" (or "IMEI:")
values in "time" and "esn". "input" is "-", as the command line names it.
Texts longer than 1 MiB are refused.

)";

constexpr const char* kDecodeTextRaises = R"(

Raises ValueError with zeb4decode-cli's message when the text holds no
payload, TypeError for an object of another type.
)";

// In a raw string the "\n" below stays a backslash and an n, so help shows the escape and not a
// line break.
constexpr const char* kDecodeManyDoc = R"(decode_many(items: Iterable[str | os.PathLike | bytes], *, bias: tuple[str, str] | None = None) -> Iterator[dict]

Decodes payloads one after another, yielding a result for each item, in
step with the items.

``items`` is any iterable. Each item is taken as decode() takes it, and a
str may be a line of a file opened in text mode: its line end ("\n", with
any carriage returns before it) is removed, and so are blanks around a
payload, as --lines reads a line. Unlike --lines, a blank item is not
skipped but gives an error object, so that results stay in step with the
items. The lines of a file opened in binary mode are bytes, which this call
takes as payload bytes: decode_lines() reads them. Items are read only as
results are asked for, and nothing is kept from one to the next, so an
iterable of any length runs in flat memory.

An item that gives no payload does not end the iteration: its result is the
error object of zeb4decode-cli --json, {"input": ..., "error": ...}, with the
input cut after 256 bytes.

)";

constexpr const char* kDecodeManyRaises = R"(

Raises TypeError when ``items`` is not iterable, and where an item of
another type is taken; what the iterable itself raises comes through.
)";

// "A few ahead" is the worker's queue, bounded by kWaitingResults in WalkIterator.cpp. The
// iterable itself is not read ahead: WalkIterator::Next asks for another input only when the
// results of the one before have been taken.
constexpr const char* kDecodeInputsDoc = R"(decode_inputs(inputs: Iterable[str | os.PathLike], *, bias: tuple[str, str] | None = None) -> Iterator[dict]

Decodes inputs as ``zeb4decode-cli --json INPUT...`` decodes its arguments,
yielding the same objects in the same order.

``inputs`` is any iterable of str or paths, each an INPUT as the command line
takes it: a payload, a ".sbd" attachment file, "FILE#N", a folder, which
gives a result for each of its attachment files and texts of notifications
in natural name order, or any other file, read as a text of notifications
(a mailbox export) that gives one result for each notification, named
"FILE#N". An input that fails gives the error object {"input": ...,
"error": ...} and the iteration goes on. Results are made as they are asked
for, a few ahead at most, so a folder or a file of any size runs in flat
memory; a large folder or file is read on a thread of the iterator's own,
which stops when the iterator is dropped.

)";

// A wrong type is found when its turn comes, in the __next__ call that reaches it, so the results
// of the inputs before it have already been given.
constexpr const char* kDecodeInputsRaises = R"(

Raises TypeError when ``inputs`` is not iterable, and where an input of
another type is taken; what the iterable itself raises comes through.
)";

// Nothing is put between the pieces: "ab" followed by "cd\n" is the one line "abcd". A list of
// lines therefore needs its line ends, or neighbouring items run together.
constexpr const char* kDecodeLinesDoc = R"(decode_lines(lines: Iterable[str | bytes], *, bias: tuple[str, str] | None = None) -> Iterator[dict]

Decodes the lines of a list of inputs as ``zeb4decode-cli --lines --json``
decodes standard input, yielding the same objects in the same order.

``lines`` is any iterable of str or bytes: the lines of a file opened in
text or in binary mode, with their line ends, a list of lines, a whole text
in one piece, or blocks of it. The pieces are read as one text, in UTF-8 or,
by its byte-order mark, UTF-16 (a UTF-8 mark is skipped); each line is one
input in the forms decode_inputs() takes. A line end is a line feed with any
carriage returns before it, blanks around a payload are ignored, blank lines
are skipped, and a line longer than 1 MiB is refused. A failed line gives
the error object {"input": ..., "error": ...}, its error beginning with its
line number ("line 4: ..."), and the iteration goes on. Pieces are taken
only as results are asked for, so a list of any length runs in flat memory.

)";

// An error of the iterable is kept while the lines before it are read, and raised in place of the
// end of the text.
constexpr const char* kDecodeLinesRaises = R"(

Raises TypeError when ``lines`` is not iterable, and where a piece of
another type is taken; what the iterable itself raises comes through.
)";

// Puts the bias paragraph between a call's own text and its errors. The string is a temporary at
// each call below, which is enough: it lives to the end of the module.def expression, and pybind11
// copies the docstring.
std::string Doc(const char* head, const char* tail) {
    return std::string(head) + kBiasArgument + tail;
}

// The iterable, or TypeError in the module's words.
py::handle Iterable(py::handle items, const char* what) {
    // The test asks the object for an iterator and drops it, without taking an item. Checking here
    // makes a wrong argument fail in the call itself and not at the first result.
    if (!py::isinstance<py::iterable>(items)) PythonItems::RaiseWrongType(items, what);
    // A handle owns no reference: the caller's argument keeps the object alive until the iterator
    // built from it holds its own.
    return items;
}

}  // namespace

PYBIND11_MODULE(_core, module) {
    // Runs as the module is imported, before any of its calls can be made.
    MailLayer::Register();
    // The signatures are written in the docstrings: pybind11 would name the
    // payload's type "handle".
    py::options options;
    // Holds until `options` is destroyed at the end of this function, so it covers the calls that
    // DefineFrameCalls adds too.
    options.disable_function_signatures();
    module.doc() = kModuleDoc;
    module.attr("__version__") = std::string(kProductVersion);

    // No constructor is bound, so Python gets these iterators only from the calls below. Their
    // classes have to be registered for pybind11 to convert the returned unique_ptr, whose
    // ownership passes to the Python object.
    py::class_<DecodeIterator>(module, "DecodeIterator",
                               "The iterator of decode_many's results.")
        .def("__iter__", [](py::object self) { return self; })
        .def("__next__", &DecodeIterator::Next);
    // Dropping the Python object runs ~WalkIterator, which asks the worker to stop and joins it.
    py::class_<WalkIterator>(module, "WalkIterator",
                             "The iterator of decode_inputs' and decode_lines' results.")
        .def("__iter__", [](py::object self) { return self; })
        .def("__next__", &WalkIterator::Next);

    // The arguments are plain handles, so that any object gets this far and a wrong type is
    // refused in the module's words rather than by pybind11's overload error. The same holds for
    // the calls after it.
    module.def(
        "decode",
        [](py::handle payload, py::handle bias) {
            // The bias is read first, so a bad one raises before the payload is looked at.
            JsonDecoder decoder(PythonItems::ReadBias(bias));
            // The outcome's JSON is a view into the decoder, which is why the dict is made here,
            // while the decoder still lives. LineEnd::Kept sends a str to DecodeInput, which takes
            // it as it stands, a line feed included.
            return PythonItems::ResultOrRaise(PythonItems::Decode(decoder, payload, LineEnd::Kept));
        },
        "payload"_a, py::kw_only(), "bias"_a = py::none(), Doc(kDecodeDoc, kDecodeRaises).c_str());
    module.def(
        "decode_text",
        [](py::handle text, py::handle bias) {
            JsonDecoder decoder(PythonItems::ReadBias(bias));
            // Bytes are text here, while decode takes them as the payload itself: nine bytes given
            // to this call are read as nine characters of a notification.
            return PythonItems::ResultOrRaise(PythonItems::DecodeText(decoder, text));
        },
        "text"_a, py::kw_only(), "bias"_a = py::none(),
        Doc(kDecodeTextDoc, kDecodeTextRaises).c_str());
    module.def(
        "decode_many",
        [](py::handle items, py::handle bias) {
            // Read when the call is made and not at the first result, so a bad bias raises at
            // once, and ahead of any complaint about the items.
            const Bias read = PythonItems::ReadBias(bias);
            return std::make_unique<DecodeIterator>(
                Iterable(items, "decode_many takes an iterable of payloads").cast<py::iterable>(),
                read);
        },
        "items"_a, py::kw_only(), "bias"_a = py::none(),
        Doc(kDecodeManyDoc, kDecodeManyRaises).c_str());
    module.def(
        "decode_inputs",
        [](py::handle inputs, py::handle bias) {
            const Bias read = PythonItems::ReadBias(bias);
            // The iterator is made once, and copies of the lambda share it through the pointer, so
            // they go on from the same position.
            auto items = std::make_shared<py::iterator>(
                py::iter(Iterable(inputs, "decode_inputs takes an iterable of inputs")));
            return std::make_unique<WalkIterator>(
                [items](WalkItem& item) {
                    // A null result means either the end or an error raised by the iterable; only
                    // PyErr_Occurred tells them apart. Taking an error for the end would cut the
                    // results short without a word.
                    py::object next = py::reinterpret_steal<py::object>(PyIter_Next(items->ptr()));
                    if (!next) {
                        if (PyErr_Occurred()) throw py::error_already_set();
                        return false;
                    }
                    // Bytes raise TypeError here, since only a str or a path-like object names an
                    // input. item.line stays 0, so an error message of this call has no line
                    // number.
                    item.input = PythonItems::Input(next);
                    return true;
                },
                read);
        },
        "inputs"_a, py::kw_only(), "bias"_a = py::none(),
        Doc(kDecodeInputsDoc, kDecodeInputsRaises).c_str());
    module.def(
        "decode_lines",
        [](py::handle lines, py::handle bias) {
            const Bias read = PythonItems::ReadBias(bias);
            // PythonLines cannot be copied, while a std::function needs a callable that can, hence
            // the shared pointer. Making it takes an iterator from the iterable but reads no piece
            // yet.
            auto text = std::make_shared<PythonLines>(
                Iterable(lines, "decode_lines takes an iterable of lines, str or bytes"));
            // PythonLines::Next sets the line number, and a fault where the line is refused, so
            // error messages from here begin with the line they concern.
            return std::make_unique<WalkIterator>(
                [text](WalkItem& item) { return text->Next(item); }, read);
        },
        "lines"_a, py::kw_only(), "bias"_a = py::none(),
        Doc(kDecodeLinesDoc, kDecodeLinesRaises).c_str());
    DefineFrameCalls(module);
}
