#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "decode/HexDigits.h"
#include "fields/DecodedMessage.h"
#include "fields/FixCheck.h"
#include "fields/GatewayFields.h"

// What the field tables read for one input: the decoded message, and the
// input's own texts as the writer was given them (the input as named, the
// notification's time and ESN, the device it names and a mail's gateway
// fields with the fix checked against them; empty for a bare payload). It refers to them
// and must not outlive them. A new text of every input is a member here, set
// where the writers make their records (InputRecord, MessageTextReport).
struct FieldRecord {
    explicit FieldRecord(const DecodedMessage& message) : message(message) {
        char* out = m_payloadDigits.data();
        for (std::uint8_t byte : message.payload) out = WriteHexByte(out, byte, LetterCase::Upper);
    }

    std::string_view PayloadDigits() const { return {m_payloadDigits.data(), m_payloadDigits.size()}; }

    // The session time of the gateway's mail in ISO 8601, UTC; empty for none.
    std::string_view SessionUtc() const { return {m_sessionUtc.data(), m_sessionUtcSize}; }
    void SetSessionUtc(std::string_view text) {
        m_sessionUtcSize = static_cast<std::uint8_t>(std::min(text.size(), m_sessionUtc.size()));
        std::copy_n(text.begin(), m_sessionUtcSize, m_sessionUtc.begin());
    }

    const DecodedMessage& message;
    std::string_view input;
    std::string_view timeText;
    std::string_view esnText;
    // A mail's: the device and the message's number it names, digits only,
    // and its gateway fields; none for every other input.
    std::string_view imei;
    std::string_view momsn;
    const GatewayFields* gateway = nullptr;
    std::optional<double> circleKm;          // the network's circle as widened for the fix check
    // Each reading's position on a map against the network's location.
    std::optional<FixCheck> zeb1Fix;
    std::optional<FixCheck> zeb3Fix;

private:
    std::array<char, 2 * kPayloadSize> m_payloadDigits{};
    std::array<char, 24> m_sessionUtc{};
    std::uint8_t m_sessionUtcSize = 0;
};
