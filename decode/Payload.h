#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// One message as the devices send it: exactly nine bytes, byte 0 first.
// Bit 0 of a byte is its least significant bit.
inline constexpr std::size_t kPayloadSize = 9;
using Payload = std::array<std::uint8_t, kPayloadSize>;
