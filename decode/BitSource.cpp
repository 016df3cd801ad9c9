/*
 * Keeps a value's bit runs in a fixed array and turns them into text or digit positions. Runs stay
 * in the order they were added, and Describe and HexDigits both walk them through begin and end.
 */
#include "decode/BitSource.h"

#include "decode/HexDigits.h"

BitSource::BitSource(std::initializer_list<BitField> runs) {
    for (BitField run : runs) Add(run);
}

void BitSource::Add(BitField run) {
    if (m_count < kMaxRuns) m_runs[m_count++] = run;
}

void BitSource::Add(const BitSource& other) {
    for (BitField run : other) Add(run);
}

// Every run lies inside one byte, so two hexadecimal digits always suffice.
std::string BitSource::DescribeRun(BitField run, const Payload& payload) {
    std::string text = "Byte " + std::to_string(run.byte);
    const int lastBit = run.firstBit + run.width - 1;
    if (run.width == 1) return text + ", bit " + std::to_string(run.firstBit) + ": " +
                               std::to_string(run.Read(payload));
    // The value is shown shifted down to bit 0: run {3, 6, 2} on a byte of 0xC0 gives "Byte 3,
    // bits 6-7: 0x03".
    text += ", bits " + std::to_string(run.firstBit) + "-" + std::to_string(lastBit) + ": 0x";
    char digits[2];
    WriteHexByte(digits, static_cast<std::uint8_t>(run.Read(payload)), LetterCase::Upper);
    // The array has no terminator, so the length is passed.
    return text.append(digits, 2);
}

std::string BitSource::Describe(const Payload& payload) const {
    std::string text;
    for (BitField run : *this) {
        if (!text.empty()) text += '\n';
        text += DescribeRun(run, payload);
    }
    return text;
}

std::bitset<BitSource::kHexDigitCount> BitSource::HexDigits() const {
    std::bitset<kHexDigitCount> digits;
    for (BitField run : *this) {
        const int lastBit = run.firstBit + run.width - 1;
        // A run can touch both halves of its byte: {0, 2, 6} covers bits 2 to 7 and sets digits 0
        // and 1, while {0, 5, 3} sets digit 0 alone.
        if (lastBit >= 4) digits.set(2 * std::size_t{run.byte});
        if (run.firstBit < 4) digits.set(2 * std::size_t{run.byte} + 1);
    }
    return digits;
}
