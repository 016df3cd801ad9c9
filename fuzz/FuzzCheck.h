#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// A broken property ends the run like a sanitizer finding does, so libFuzzer
// saves the input that shows it.
[[noreturn]] inline void FuzzPropertyBroken(const char* property, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, property);
    std::abort();
}

#define ZEB_FUZZ_REQUIRE(property) \
    ((property) ? void(0) : FuzzPropertyBroken(#property, __FILE__, __LINE__))

inline std::string_view FuzzText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
