#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "decode/Payload.h"

// Which letter case of the "x" a "0x" prefix may have: the payload box takes
// only "0x", the program's command line "0X" as well.
enum class HexPrefixCase { LowerOnly, Either };

// The last 18 characters of `text` when it is a "0x" prefix and 18 more
// characters; otherwise `text` as it is. The 18 characters are not examined.
std::string_view StripHexPrefix(std::string_view text, HexPrefixCase prefixCase);

// What the payload box makes of one text.
struct PayloadTextReading {
    // The text as the box shows it afterwards: the pasted "Payload:" value in
    // place of a whole notification, without a "0x" prefix.
    std::string payloadText;
    // The text was not 18 characters, so it was searched for labels and the
    // time and ESN texts below replace the ones shown before.
    bool scanned = false;
    std::string timeText;
    std::string esnText;
    // Set exactly when the text came to 18 characters; they are converted
    // without being examined, as the box has always done.
    std::optional<Payload> payload;
};

// The payload box's rules in their fixed order: a text that is not 18
// characters long is searched as a notification and may be replaced by its
// "Payload:" value; a "0x" prefix (lower case only) is removed; a text of 18
// characters is converted.
PayloadTextReading ReadPayloadText(std::string_view text);
