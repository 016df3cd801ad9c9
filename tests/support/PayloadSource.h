#pragma once

#include <cstdint>
#include <string>

// Random payloads as 18 upper-case digits, drawn with SplitMix64: the same
// numbers on every system and with every library, which the standard's
// distributions do not promise. The byte-for-byte test of the formats and the
// benchmarks draw from it, so that their figures are of the same payloads.
class PayloadSource {
public:
    explicit PayloadSource(std::uint64_t seed) : m_state(seed) {}

    std::string NextDigits() {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        std::string digits;
        const std::uint64_t high = Next();
        const std::uint64_t low = Next();
        for (int index = 0; index < 16; ++index) digits += kDigits[(high >> (60 - 4 * index)) & 15];
        digits += kDigits[(low >> 4) & 15];
        digits += kDigits[low & 15];
        return digits;
    }

private:
    std::uint64_t Next() {
        std::uint64_t value = (m_state += 0x9E3779B97F4A7C15ULL);
        value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
        value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
        return value ^ (value >> 31);
    }

    std::uint64_t m_state;
};
