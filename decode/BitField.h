#pragma once

#include <cstdint>

#include "decode/Payload.h"

// A run of bits inside one payload byte: `width` bits from `firstBit` up,
// bit 0 being the least significant.
struct BitField {
    std::uint8_t byte;
    std::uint8_t firstBit;
    std::uint8_t width = 1;

    constexpr std::uint32_t Read(const Payload& payload) const {
        return (static_cast<std::uint32_t>(payload[byte]) >> firstBit) & ((1u << width) - 1u);
    }
};

// One row of a bit layout: the field of `Fields` that a bit run fills.
template <typename Fields, typename Value>
struct FieldBits {
    Value Fields::*field;
    BitField bits;
};

// Fills every field of a layout table from the payload.
template <typename Fields, typename Value, std::size_t Count>
constexpr void ReadFields(const Payload& payload, const FieldBits<Fields, Value> (&layout)[Count],
                          Fields& fields) {
    for (const auto& row : layout) fields.*row.field = static_cast<Value>(row.bits.Read(payload));
}
