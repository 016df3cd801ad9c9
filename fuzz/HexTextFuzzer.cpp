// Any text through the hexadecimal conversion of the payload box.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "intake/HexText.h"

namespace {

// The byte a pair of digits names, read by the C library rather than by the
// intake's own arithmetic.
std::uint8_t ByteOfDigits(char high, char low) {
    const char pair[3] = {high, low, '\0'};
    return static_cast<std::uint8_t>(std::strtoul(pair, nullptr, 16));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = FuzzText(data, size);
    for (char ch : text)
        if (IsHexDigit(ch)) ZEB_FUZZ_REQUIRE(HexDigitValue(ch) < 16);

    const auto payload = HexTextToPayload(text);
    ZEB_FUZZ_REQUIRE(payload.has_value() == (text.size() == 2 * kPayloadSize));
    if (!payload) return 0;
    const bool digits = IsHexDigits(text);
    std::string upper;
    for (std::size_t i = 0; i < kPayloadSize; ++i) {
        const char high = text[2 * i], low = text[2 * i + 1];
        ZEB_FUZZ_REQUIRE((*payload)[i] == HexPairToByte(high, low));
        if (!digits) continue;
        ZEB_FUZZ_REQUIRE((*payload)[i] == ByteOfDigits(high, low));
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", (*payload)[i]);
        upper += pair;
    }
    // Digits come back as the attachment's text form writes them: upper case.
    if (digits) {
        for (std::size_t i = 0; i < text.size(); ++i)
            ZEB_FUZZ_REQUIRE(upper[i] == std::toupper(static_cast<unsigned char>(text[i])));
    }
    return 0;
}
