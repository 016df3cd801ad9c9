#pragma once

#include <cstdint>
#include <string_view>

// FNV-1a over bytes: the same number on every system and with every library,
// so that a value kept in a state file means the same when it is read back.
inline std::uint64_t ContentHash(std::string_view bytes,
                                 std::uint64_t hash = 0xCBF29CE484222325ULL) {
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001B3ULL;
    }
    return hash;
}
