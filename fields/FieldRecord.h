#pragma once

#include <array>
#include <string_view>

#include "decode/HexDigits.h"
#include "fields/DecodedMessage.h"

// What the field tables read for one input: the decoded message, and the
// input's own texts as the writer was given them (the input as named, the
// notification's time and ESN; empty for a bare payload). It refers to them
// and must not outlive them. A new text of every input is a member here, set
// where the writers make their records (InputRecord, MessageTextReport).
struct FieldRecord {
    explicit FieldRecord(const DecodedMessage& message) : message(message) {
        char* out = m_payloadDigits.data();
        for (std::uint8_t byte : message.payload) out = WriteHexByte(out, byte, LetterCase::Upper);
    }

    std::string_view PayloadDigits() const { return {m_payloadDigits.data(), m_payloadDigits.size()}; }

    const DecodedMessage& message;
    std::string_view input;
    std::string_view timeText;
    std::string_view esnText;

private:
    std::array<char, 2 * kPayloadSize> m_payloadDigits{};
};
