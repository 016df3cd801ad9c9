#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <pybind11/pybind11.h>

#include "intake/BiasText.h"
#include "python/JsonDecoder.h"

// Whether an item may end in a line end, as the lines of a file do.
enum class LineEnd { Kept, Removed };

// Between Python's objects and the decoder: which call an item takes, the
// result as a dict, and a bias from the keyword's texts.
class PythonItems {
public:
    // A str (or a path-like object) is an input of the command line; bytes,
    // a bytearray or any other buffer of bytes is the payload itself.
    // Anything else raises TypeError. With LineEnd::Removed a str is a line
    // of a file, read as a line of --lines is read.
    static JsonOutcome Decode(JsonDecoder& decoder, pybind11::handle item, LineEnd lineEnd);
    // An input of the command line: a str or a path-like object, as UTF-8.
    // Anything else raises TypeError.
    static std::string Input(pybind11::handle item);
    // The UTF-8 of a str, or of a path-like object's path, which `holder`
    // keeps alive; nullopt for an object of any other type.
    static std::optional<std::string_view> InputText(pybind11::handle item, pybind11::object& holder);
    // Appends the bytes of a buffer (bytes, bytearray, memoryview) to `out`;
    // false for an object that is none.
    static bool AppendBytes(pybind11::handle item, std::string& out);
    // A piece of a text: a str as UTF-8, or the bytes of a buffer; nullopt
    // for anything else.
    static std::optional<std::string> Piece(pybind11::handle piece);
    [[noreturn]] static void RaiseWrongType(pybind11::handle item, const char* expected);
    // A str or bytes of notification text.
    static JsonOutcome DecodeText(JsonDecoder& decoder, pybind11::handle text);

    // The JSON object as a dict, read by Python's own json module, so that a
    // result holds exactly what a JSON reader of --json gets.
    static pybind11::object Result(std::string_view json);
    // The result, or ValueError with the command line's message.
    static pybind11::object ResultOrRaise(const JsonOutcome& outcome);

    // None is no bias; a pair (tuple or list) of a latitude and a longitude
    // text is read as --bias-lat and --bias-lon read them. Anything else
    // raises TypeError, texts that do not read ValueError.
    static Bias ReadBias(pybind11::handle bias);
};
