#pragma once

#include <string>
#include <string_view>

// A text of payloads, one a line, given where a text of notifications is
// read: the list that --lines reads from standard input, named as an
// argument instead. It is not read as a list there: a file argument is read
// as notifications, whose messages are named "<path>#<number>", and a list
// may name files of its own. Its message says what reads it.
class PayloadList {
public:
    // True when the file's lines that are not blank all read as payloads, as
    // --lines reads them, and there is one at least. Reading stops at the
    // first line that does not.
    static bool Holds(const std::string& path);

    // The message for a file that held no notification: it names --lines
    // where the file is a list of payloads.
    static std::string NoNotificationMessage(std::string_view path);
};
