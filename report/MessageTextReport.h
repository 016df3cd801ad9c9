#pragma once

#include <string>
#include <string_view>

#include "fields/DecodedMessage.h"
#include "report/ReportSection.h"

// The readable block for one decoded message, as `zeb4decode-cli` prints it:
// the input, the payload, the notification's time and ESN, then what the
// "ZEB-1" and "ZEB-3 && Up" tabs show, under the pages' own labels, and a
// blank line. Only the fields of the message's kind are listed. Texts from
// outside are shown with their control characters escaped.
class MessageTextReport {
public:
    // Appends the block to `out`. An empty time or ESN text is left out.
    // The object keeps its storage between calls, so that a run of many
    // messages allocates once.
    void Append(std::string& out, std::string_view input, std::string_view timeText,
                std::string_view esnText, const DecodedMessage& message);

    // The block on its own, for a single message: what the command-line
    // decoder prints for `input` (for the window, the payload's 18 digits).
    static std::string Text(std::string_view input, std::string_view timeText,
                            std::string_view esnText, const DecodedMessage& message);

private:
    ReportSection m_section;
};
