#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <string>

#include "decode/BitField.h"
#include "decode/Payload.h"

// The bit runs that one decoded value is read from, most significant first,
// so that a tooltip and a highlight can say where the value comes from.
class BitSource {
public:
    // A C&C confirmation's count byte and its fourteen digits are the most
    // runs any value is read from.
    static constexpr std::size_t kMaxRuns = 16;
    static constexpr std::size_t kHexDigitCount = 2 * kPayloadSize;

    BitSource() = default;
    BitSource(std::initializer_list<BitField> runs);

    // Runs beyond kMaxRuns are dropped; no layout needs them.
    void Add(BitField run);
    void Add(const BitSource& other);

    std::size_t Count() const { return m_count; }
    bool Empty() const { return m_count == 0; }
    const BitField* begin() const { return m_runs.data(); }
    const BitField* end() const { return m_runs.data() + m_count; }

    // One line per run, "Byte 1, bits 0-4: 0x1F" or "Byte 2, bit 7: 1",
    // separated by line feeds; empty for a value read from no bits.
    std::string Describe(const Payload& payload) const;
    static std::string DescribeRun(BitField run, const Payload& payload);

    // The positions in the 18-digit payload text of the digits that hold
    // the runs: digit 2 * byte holds bits 4 to 7, digit 2 * byte + 1 bits 0 to 3.
    std::bitset<kHexDigitCount> HexDigits() const;

private:
    std::array<BitField, kMaxRuns> m_runs{};
    std::size_t m_count = 0;
};
