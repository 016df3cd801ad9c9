#pragma once

#include <array>
#include <string_view>

#include "decode/HexDigits.h"
#include "fields/DecodedMessage.h"

// What the field tables read for one input: the input as it was named, the
// notification's time and ESN texts (empty for a bare payload) and the
// decoded message. It refers to them and must not outlive them.
struct FieldRecord {
    FieldRecord(std::string_view input, std::string_view timeText, std::string_view esnText,
                const DecodedMessage& message)
        : input(input), timeText(timeText), esnText(esnText), message(message) {
        char* out = m_payloadDigits.data();
        for (std::uint8_t byte : message.payload) out = WriteHexByte(out, byte, LetterCase::Upper);
    }

    std::string_view PayloadDigits() const { return {m_payloadDigits.data(), m_payloadDigits.size()}; }

    std::string_view input;
    std::string_view timeText;
    std::string_view esnText;
    const DecodedMessage& message;

private:
    std::array<char, 2 * kPayloadSize> m_payloadDigits{};
};
