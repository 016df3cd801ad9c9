#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "intake/InputResolver.h"

// The rules for an input that stands for one message, as decode() and each
// item of decode_many() and frame() take it: an INPUT of the command line
// that gives one message, or the payload's bytes themselves. A folder or a
// text of notifications, which may give many, is refused with the call that
// reads it; so is "-": the module never reads its process's standard input;
// and so is a name with a NUL in it that would be taken for another file.
class SingleInput {
public:
    SingleInput();
    SingleInput(const SingleInput&) = delete;
    SingleInput& operator=(const SingleInput&) = delete;

    // 18 hexadecimal digits, "0x" or "0X" and 18, the name of a ".sbd"
    // attachment file, or "<path>#<number>".
    InputResolution Resolve(std::string_view input);

    // A str item as a line of a file: its line feed, the carriage returns
    // before it and the blanks around a payload are no part of what it
    // names, as InputLines reads a line of --lines. `input` is set to that.
    InputResolution ResolveLine(std::string_view line, std::string_view& input);

    // Bytes that are the payload itself, and how a message names them: by
    // the digits of their first bytes.
    static InputResolution FromBytes(std::string_view bytes);
    static std::string BytesName(std::string_view bytes);

    // Why "-" is no input here.
    static std::string StandardInputRefusal();
    // Why an input with a NUL in it is refused where the name up to the NUL
    // is a file or a folder, which the system would take in its place.
    // Empty for any other input.
    static std::string NulRefusal(std::string_view input);

private:
    std::istringstream m_noStandardInput;
    InputResolver m_resolver;
};
