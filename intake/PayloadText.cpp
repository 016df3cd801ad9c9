/*
 * Reduces typed or pasted text to a payload. ReadPayloadText starts from the text itself and lets
 * the label scan and then the prefix removal replace it, leaving the final length check to
 * HexTextToPayload.
 */
#include "intake/PayloadText.h"

#include <utility>

#include "intake/HexText.h"
#include "intake/NotificationText.h"

namespace {

constexpr std::size_t kPayloadDigits = 2 * kPayloadSize;

bool HasHexPrefix(std::string_view text, HexPrefixCase prefixCase) {
    return text.size() >= 2 && text[0] == '0' &&
           (text[1] == 'x' || (prefixCase == HexPrefixCase::Either && text[1] == 'X'));
}

}  // namespace

std::string_view StripHexPrefix(std::string_view text, HexPrefixCase prefixCase) {
    if (text.size() == kPayloadDigits + 2 && HasHexPrefix(text, prefixCase)) text.remove_prefix(2);
    return text;
}

PayloadTextReading ReadPayloadText(std::string_view text) {
    PayloadTextReading reading;
    reading.payloadText = text;
    // A 20-character text with a "0x" prefix is scanned as well; when no label is found it stays
    // unchanged and loses its prefix below.
    if (text.size() != kPayloadDigits) {
        NotificationTexts notification = ScanNotificationText(text);
        reading.scanned = true;
        reading.timeText = std::move(notification.timeText);
        reading.esnText = std::move(notification.esnText);
        if (!notification.payloadText.empty()) reading.payloadText = std::move(notification.payloadText);
    }
    reading.payloadText = StripHexPrefix(reading.payloadText, HexPrefixCase::LowerOnly);
    reading.payload = HexTextToPayload(reading.payloadText);
    return reading;
}
