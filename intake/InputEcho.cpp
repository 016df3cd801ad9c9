/*
 * Shortens and quotes input for messages; the cut is made before the escaping, so the limit counts
 * bytes of the input and the shown text can be longer.
 */
#include "intake/InputEcho.h"

#include "report/Utf8Text.h"

namespace {

constexpr std::string_view kCutMark = "...";

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// At most kLimit bytes, not ending inside a UTF-8 sequence where that can be
// helped.
std::string_view Prefix(std::string_view input) {
    if (input.size() <= InputEcho::kLimit) return input;
    std::size_t end = InputEcho::kLimit;
    // input[end] is the first byte left out. While it continues a sequence the cut moves back,
    // three steps at most because a UTF-8 sequence has at most four bytes, so even malformed input
    // keeps 253 bytes.
    for (int step = 0; step < 3 && end > 0 && IsContinuationByte(input[end]); ++step) --end;
    return input.substr(0, end);
}

}  // namespace

std::string InputEcho::Cut(std::string_view input) {
    std::string cut(Prefix(input));
    if (cut.size() < input.size()) cut += kCutMark;
    return cut;
}

std::string InputEcho::Shown(std::string_view input) {
    const std::string_view prefix = Prefix(input);
    std::string shown;
    Utf8Text::AppendEscapingControls(shown, prefix);
    if (prefix.size() < input.size()) shown += kCutMark;
    return shown;
}

std::string InputEcho::Quoted(std::string_view input) {
    std::string quoted = '"' + Shown(input) + '"';
    if (input.size() > kLimit)
        quoted.append(" (").append(std::to_string(input.size())).append(" bytes, cut)");
    return quoted;
}
