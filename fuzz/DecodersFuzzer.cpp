// The three decoders on any 9 bytes and any bias.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "decode/BganStatusDecoder.h"
#include "decode/Zeb1MessageDecoder.h"
#include "decode/Zeb3ReportDecoder.h"
#include "fuzz/FuzzCheck.h"

namespace {

// Fields left over from decoding the payload with every bit flipped, so that
// a value a decode forgets to reset shows as a difference.
Payload Flipped(const Payload& payload) {
    Payload flipped = payload;
    // The operand is widened to int before the flip, so the cast keeps the low eight bits: 0x0F
    // becomes 0xF0.
    for (std::uint8_t& byte : flipped) byte = static_cast<std::uint8_t>(~byte);
    return flipped;
}

bool IsFlag(std::int32_t value) {
    return value == 0 || value == 1;
}

// Decodes the payload into new fields and into used ones; equal results show that the outcome
// depends on the payload alone.
void CheckZeb1(const Payload& payload) {
    Zeb1MessageFields fresh;
    const Zeb1Outcome outcome = Zeb1MessageDecoder::Decode(payload, fresh);
    // The kind is the low two bits of the first byte: 0x07 gives 3.
    ZEB_FUZZ_REQUIRE(outcome.kind == (payload[0] & 3));
    ZEB_FUZZ_REQUIRE(IsFlag(fresh.m_fix3D));
    for (std::int32_t flag : fresh.m_alarmTriggered) ZEB_FUZZ_REQUIRE(IsFlag(flag));
    for (std::int32_t flag : fresh.m_alarmMissed) ZEB_FUZZ_REQUIRE(IsFlag(flag));
    for (std::int32_t flag : fresh.m_rfChannel) ZEB_FUZZ_REQUIRE(IsFlag(flag));

    Zeb1MessageFields reused;
    Zeb1MessageDecoder::Decode(Flipped(payload), reused);
    const Zeb1Outcome again = Zeb1MessageDecoder::Decode(payload, reused);
    ZEB_FUZZ_REQUIRE(reused == fresh);
    ZEB_FUZZ_REQUIRE(again.kind == outcome.kind && again.groups == outcome.groups);
}

// The bias is an input that travels inside the fields, so it must be set before Decode; everything
// else keeps its default.
Zeb3ReportFields BiasedFields(std::int32_t biasLatitude, std::int32_t biasLongitude) {
    Zeb3ReportFields fields;
    fields.m_biasLatitude = biasLatitude;
    fields.m_biasLongitude = biasLongitude;
    return fields;
}

// Raw minus bias, wrapping as the 32-bit field does.
std::int32_t Adjusted(std::int32_t raw, std::int32_t bias) {
    // Signed overflow is undefined, so the subtraction is done unsigned: INT32_MIN minus 1 gives
    // 2147483647.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(raw) -
                                     static_cast<std::uint32_t>(bias));
}

// Holds only for kinds that carry a position. Without a valid one, the adjusted values must be the
// sentinels themselves, with no bias applied.
void CheckPosition(const Zeb3ReportFields& fields) {
    if (!fields.m_valid) {
        ZEB_FUZZ_REQUIRE(fields.m_adjustedLatitude == Zeb3ReportDecoder::kInvalidLatitude);
        ZEB_FUZZ_REQUIRE(fields.m_adjustedLongitude == Zeb3ReportDecoder::kInvalidLongitude);
        return;
    }
    ZEB_FUZZ_REQUIRE(fields.m_adjustedLatitude ==
                     Adjusted(fields.m_rawLatitude, fields.m_biasLatitude));
    ZEB_FUZZ_REQUIRE(fields.m_adjustedLongitude ==
                     Adjusted(fields.m_rawLongitude, fields.m_biasLongitude));
}

void CheckZeb3(const Payload& payload, std::int32_t biasLatitude, std::int32_t biasLongitude) {
    Zeb3ReportFields fresh = BiasedFields(biasLatitude, biasLongitude);
    const Zeb3Outcome outcome = Zeb3ReportDecoder::Decode(payload, fresh);
    // The type is the low five bits, so 0x25 is type 5. The expected kind comes from the decoder's
    // own mapping: this checks that Decode agrees with KindOfType, not that the mapping is right.
    const Zeb3Kind kind = Zeb3ReportDecoder::KindOfType(payload[0] & 31);
    ZEB_FUZZ_REQUIRE(outcome.kind == kind);
    ZEB_FUZZ_REQUIRE(outcome.isReport == (kind != Zeb3Kind::NotAReport));
    ZEB_FUZZ_REQUIRE(fresh.m_biasLatitude == biasLatitude);
    ZEB_FUZZ_REQUIRE(fresh.m_biasLongitude == biasLongitude);
    if (!outcome.isReport) ZEB_FUZZ_REQUIRE(fresh == BiasedFields(biasLatitude, biasLongitude));
    if (kind == Zeb3Kind::Position || kind == Zeb3Kind::Combined) CheckPosition(fresh);
    // Each payload byte holds at most two four-bit digits, so 9 bytes bound the text at 18. Digit
    // values 0 to 15 map to the sixteen consecutive characters from '0' to '?'.
    ZEB_FUZZ_REQUIRE(fresh.m_ccConfirmation.size() <= 2 * kPayloadSize);
    // Four-bit digits, shown from "0" to "?" as the device's own codes.
    for (char digit : fresh.m_ccConfirmation) ZEB_FUZZ_REQUIRE(digit >= '0' && digit <= '?');

    Zeb3ReportFields reused = BiasedFields(biasLatitude, biasLongitude);
    Zeb3ReportDecoder::Decode(Flipped(payload), reused);
    const Zeb3Outcome again = Zeb3ReportDecoder::Decode(payload, reused);
    // This holds for non-reports too: whatever the flipped payload left must be back at its
    // default, with only the bias kept. The BGAN decoder follows the opposite rule.
    ZEB_FUZZ_REQUIRE(reused == fresh);
    ZEB_FUZZ_REQUIRE(again.kind == outcome.kind && again.groups == outcome.groups &&
                     again.battery == outcome.battery);
}

// Only a status message replaces the fields; anything else leaves them.
void CheckBgan(const Payload& payload) {
    BganStatusFields fields;
    // Flipping turns type t into 31 - t, so the two payloads are never both status messages. When
    // the flipped one is, the fields hold decoded values that the second decode must leave alone.
    BganStatusDecoder::Decode(Flipped(payload), fields);
    const BganStatusFields before = fields;
    const bool isStatus = BganStatusDecoder::Decode(payload, fields);
    ZEB_FUZZ_REQUIRE(isStatus == ((payload[0] & 31) == BganStatusDecoder::kMessageType));
    if (!isStatus) ZEB_FUZZ_REQUIRE(fields == before);
    BganStatusFields fresh;
    if (isStatus) {
        BganStatusDecoder::Decode(payload, fresh);
        ZEB_FUZZ_REQUIRE(fields == fresh);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Payload payload{};
    std::int32_t bias[2] = {0, 0};
    // Must come before the subtraction below, which is unsigned and would wrap to a huge count for
    // a short input.
    if (size < payload.size()) return 0;
    std::memcpy(payload.data(), data, payload.size());
    // Bytes after the payload fill the latitude bias, then the longitude bias, and what is absent
    // stays zero. An input of 13 bytes sets only the latitude bias; bytes past 17 are ignored.
    std::memcpy(bias, data + payload.size(), std::min(sizeof bias, size - payload.size()));
    CheckZeb1(payload);
    CheckZeb3(payload, bias[0], bias[1]);
    CheckBgan(payload);
    return 0;
}
