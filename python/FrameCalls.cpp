/*
 * Defines the module's functions that build frames and those that help split a payload list into
 * parts. Frame, Read and ReadLines share one course: check the options, make the layout, set up
 * rows and text cells, fill them, and hand them to FrameArrays. Files are walked with the
 * interpreter released, while Python items are read with it held. Refusals from the C++ classes
 * are turned into Python errors with the same words.
 */
#include "python/FrameCalls.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "intake/BiasText.h"
#include "intake/MessageFolder.h"
#include "python/FrameArrays.h"
#include "python/FrameItems.h"
#include "python/FrameLines.h"
#include "python/FrameWalk.h"
#include "python/PythonItems.h"

namespace py = pybind11;
using namespace pybind11::literals;

namespace {

// One axis of a bias: None for none, else a text as --bias-lat or --bias-lon takes it.
std::int32_t BiasAxisOf(py::handle text, BiasAxis axis, const char* name) {
    if (text.is_none()) return 0;
    // InputText takes path-like objects too, so without this check one would pass as a bias. The
    // check is also why the result can be dereferenced below without a test.
    if (!PyUnicode_Check(text.ptr()))
        PythonItems::RaiseWrongType(text, (std::string(name) + " is a text such as \"1-00.000N\", "
                                                               "\"0-30W\" or \"-0.25\", or None")
                                              .c_str());
    py::object holder;
    const std::string_view utf8 = *PythonItems::InputText(text, holder);
    const auto value = BiasText::Read(axis, utf8);
    if (!value) throw py::value_error(std::string(name) + ": " + BiasText::Refusal(axis, utf8));
    return *value;
}

struct FrameCall {
    FrameOptions options;
    Bias bias;
};

// The options are checked in the order bias_lat, bias_lon, family, texts, and the first bad one
// raises. Callers run this before they open or read any input, so a wrong option costs no work.
FrameCall ReadOptions(py::handle biasLatitude, py::handle biasLongitude, py::handle family,
                      py::handle texts, bool listColumns) {
    FrameCall call;
    call.bias.latitude = BiasAxisOf(biasLatitude, BiasAxis::Latitude, "bias_lat");
    call.bias.longitude = BiasAxisOf(biasLongitude, BiasAxis::Longitude, "bias_lon");
    if (!family.is_none()) {
        if (!PyUnicode_Check(family.ptr()))
            PythonItems::RaiseWrongType(family, "family is a reading's key such as \"zeb3\", or None");
        call.options.family = family.cast<std::string>();
    }
    // Only a real bool passes: 1, 0 or a numpy bool is refused, not judged by its truth. That
    // makes the comparison with Py_True enough to tell the two values apart.
    if (!PyBool_Check(texts.ptr())) PythonItems::RaiseWrongType(texts, "texts is True or False");
    call.options.texts = texts.ptr() == Py_True;
    call.options.listColumns = listColumns;
    return call;
}

// A path given as a str or a path-like object, as UTF-8; nullopt for another type.
std::optional<std::string> PathOf(py::handle path) {
    py::object holder;
    // The text is copied before holder goes, since the view may point into the object that holder
    // keeps.
    if (const auto text = PythonItems::InputText(path, holder)) return std::string(*text);
    return std::nullopt;
}

std::string PathArgument(py::handle path) {
    if (auto text = PathOf(path)) return std::move(*text);
    // Nothing is returned after this call, so it has to raise in every case.
    PythonItems::RaiseWrongType(path, "a path is a str or a path-like object");
}

// A file's name as os.fsdecode gives it: bytes that are no UTF-8 as lone surrogates.
py::str PathToStr(const std::string& path) {
    // The decode call returns a new reference, which steal takes over without counting it again.
    return py::reinterpret_steal<py::str>(
        PyUnicode_DecodeFSDefaultAndSize(path.data(), static_cast<Py_ssize_t>(path.size())));
}

FrameLayout MakeLayout(const FrameOptions& options) {
    try {
        // The layout is built before any input is walked, so options it refuses end the call as a
        // ValueError with nothing read.
        return FrameLayout(options);
    } catch (const std::invalid_argument& refusal) {
        throw py::value_error(refusal.what());
    }
}

FrameLines OpenLines(const std::string& path) {
    try {
        return FrameLines(path);
    } catch (const std::invalid_argument& refusal) {
        throw py::value_error(refusal.what());
    }
}

// The walk runs without the interpreter; what stopped it is raised after.
template <typename Walking>
void WalkReleased(FrameWalk& walk, Walking walking) {
    {
        // The inner block ends the release before Raise runs, because setting a Python error needs
        // the interpreter. If walking throws, unwinding takes the interpreter back as well. Code
        // passed in as walking must not touch Python objects while it does not hold the
        // interpreter.
        const py::gil_scoped_release release;
        walking();
    }
    walk.Raise();
}

py::list Frame(py::handle payloads, py::handle biasLatitude, py::handle biasLongitude,
               py::handle family, py::handle texts, py::handle missing) {
    const FrameCall call = ReadOptions(biasLatitude, biasLongitude, family, texts, false);
    const FrameLayout layout = MakeLayout(call.options);
    // The rows are built on the layout, and the cells and the walk on the rows; declared in this
    // order, they are destroyed in reverse, so none loses what it was built from.
    FrameRows rows(layout, call.bias);
    FrameTexts cells(rows.Columns());
    // The path test comes first because a str is itself iterable and would otherwise be taken item
    // by item.
    if (const auto path = PathOf(payloads)) {
        FrameLines lines = OpenLines(*path);
        FrameWalk walk(rows, cells);
        // The whole file is one part here: from byte 0 to its size, with its first line numbered
        // 1.
        WalkReleased(walk, [&] { lines.Walk(walk, 0, lines.Size(), 1); });
    } else if (PyBytes_Check(payloads.ptr()) || PyByteArray_Check(payloads.ptr())) {
        // Bytes are iterable too: b"\x01\x02" would reach FrameItems as the two integers 1 and 2,
        // not as one payload.
        throw py::type_error("frame takes payloads in a list, a Series, an array, any iterable or "
                             "the path of a list, not one payload's bytes: frame([payload])");
    } else {
        FrameItems(payloads, missing).Read(rows, cells);
    }
    return FrameArrays::ToPython(rows, cells);
}

py::list Read(py::handle paths, py::handle biasLatitude, py::handle biasLongitude,
              py::handle family, py::handle texts) {
    const FrameCall call = ReadOptions(biasLatitude, biasLongitude, family, texts, true);
    // Every path is copied into a C++ string while the interpreter is still held, since the walk
    // below runs without it.
    std::vector<std::string> inputs;
    // A single str must be caught before the loop, which would take "ab" as the two paths "a" and
    // "b".
    if (const auto path = PathOf(paths)) {
        inputs.push_back(*path);
    } else {
        if (!py::isinstance<py::iterable>(paths))
            PythonItems::RaiseWrongType(paths, "read takes a path, or a list of paths");
        for (py::handle path : paths) inputs.push_back(PythonItems::Input(path));
    }
    const FrameLayout layout = MakeLayout(call.options);
    FrameRows rows(layout, call.bias);
    FrameTexts cells(rows.Columns());
    // One walk serves all the inputs, so their rows land in a single frame in the order the paths
    // were given.
    FrameWalk walk(rows, cells);
    WalkReleased(walk, [&] {
        for (const std::string& input : inputs) walk.Walk(input);
    });
    return FrameArrays::ToPython(rows, cells);
}

py::list ReadLines(py::handle path, std::uint64_t begin, std::uint64_t end,
                   std::size_t firstLine, py::handle biasLatitude, py::handle biasLongitude,
                   py::handle family, py::handle texts) {
    const FrameCall call = ReadOptions(biasLatitude, biasLongitude, family, texts, true);
    const FrameLayout layout = MakeLayout(call.options);
    FrameRows rows(layout, call.bias);
    FrameTexts cells(rows.Columns());
    FrameLines lines = OpenLines(PathArgument(path));
    FrameWalk walk(rows, cells);
    // Only this part's bounds and first line number differ from the walk Frame makes over a whole
    // list; the caller must supply the number, as the part alone does not tell it.
    WalkReleased(walk, [&] { lines.Walk(walk, begin, end, firstLine); });
    return FrameArrays::ToPython(rows, cells);
}

// What a payload list's parts need to know before they are read.
py::tuple LinesPlan(py::handle path) {
    FrameLines lines = OpenLines(PathArgument(path));
    return py::make_tuple(lines.Size(), lines.IsUtf16());
}

// Whether dask.read reads the file as a list of payloads; a file that cannot
// be read is left to the walker, which says why.
bool IsPayloadList(py::handle path) {
    try {
        // Opening is inside the try, so a file that FrameLines refuses gives False. Only
        // invalid_argument is caught; any other exception still reaches Python.
        FrameLines lines(PathArgument(path));
        return lines.BeginsWithPayload();
    } catch (const std::invalid_argument&) {
        return false;
    }
}

std::uint64_t CountLineFeeds(py::handle path, std::uint64_t begin, std::uint64_t end) {
    FrameLines lines = OpenLines(PathArgument(path));
    // OpenLines translates only refusals to open; counting can refuse later, so it needs its own
    // translation.
    try {
        return lines.CountLineFeeds(begin, end);
    } catch (const std::invalid_argument& refusal) {
        throw py::value_error(refusal.what());
    }
}

// A folder's files in the order the walker walks them.
py::list FolderFiles(py::handle folder) {
    const MessageFolder::Listing listing = MessageFolder::List(PathArgument(folder));
    // A listing reports failure as text, not as an exception, so it must be tested before the
    // paths are used.
    if (!listing.error.empty()) throw py::value_error(listing.error);
    py::list files;
    for (const std::string& path : listing.paths) files.append(PathToStr(path));
    return files;
}

}  // namespace

void DefineFrameCalls(py::module_& module) {
    // No argument has a default here or in the calls below, so the Python caller must pass each
    // one, with None where there is no bias or family.
    module.def("frame", &Frame, "payloads"_a, "bias_lat"_a, "bias_lon"_a, "family"_a, "texts"_a,
               "missing"_a, "The columns of zeb4decode.frame.");
    module.def("read", &Read, "paths"_a, "bias_lat"_a, "bias_lon"_a, "family"_a, "texts"_a,
               "The columns of zeb4decode.read.");
    module.def("read_lines", &ReadLines, "path"_a, "begin"_a, "end"_a, "first_line"_a,
               "bias_lat"_a, "bias_lon"_a, "family"_a, "texts"_a,
               "The columns of zeb4decode.read for the lines of a list that begin in a part of it.");
    module.def("lines_plan", &LinesPlan, "path"_a, "A list's size, and whether it is UTF-16.");
    module.def("is_payload_list", &IsPayloadList, "path"_a,
               "Whether a file's first line that is not blank is a payload.");
    module.def("count_line_feeds", &CountLineFeeds, "path"_a, "begin"_a, "end"_a,
               "The line feeds in a part of a file.");
    module.def("folder_files", &FolderFiles, "folder"_a, "A folder's files, as they are walked.");
    module.def("family_keys", [] {
        py::list keys;
        // The size is passed along because a string_view need not end in a NUL.
        for (std::string_view key : FrameLayout::FamilyKeys()) keys.append(py::str(key.data(), key.size()));
        return keys;
    }, "The readings that family may name.");
}
