/*
 * Tells whether a file that gave no notification is a list of payloads, by trying its lines in
 * turn until one is no payload, and picks the message by the answer.
 */
#include "intake/PayloadList.h"

#include <fstream>
#include <system_error>

#include "intake/InputEcho.h"
#include "intake/InputLines.h"
#include "intake/InputResolver.h"
#include "intake/NotificationFile.h"
#include "intake/SystemFile.h"

bool PayloadList::Holds(const std::string& path) {
    std::error_code error;
    const std::filesystem::path file = PathFromUtf8(path, error);
    if (error) return false;
    std::ifstream stream(file, std::ios::binary);
    if (!stream.is_open()) return false;
    InputLines lines(stream, NotificationFile::kLineLimit);
    InputLine line;
    bool any = false;
    while (lines.Next(line)) {
        if (!line.fault.empty() || !InputResolver::PayloadFromArgument(line.input)) return false;
        any = true;
    }
    // The end of the loop does not prove that the whole file was read, so a reading error also
    // gives false, as does a file in which no payload was seen.
    return any && lines.Error().empty();
}

std::string PayloadList::NoNotificationMessage(std::string_view path) {
    if (!Holds(std::string(path))) return NotificationFile::NoNotificationMessage(path);
    return "\"" + InputEcho::Shown(path) +
           "\" holds payloads, one a line, and no notification: a list of payloads is read "
           "from standard input with --lines (zeb4decode-cli --lines < FILE)";
}
