// Any "Unix Time:" value through the time text, checked against the C
// library's own calendar.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "intake/NotificationText.h"

namespace {

// 9999-12-31 23:59:59 UTC, the last second with a four-digit year.
constexpr std::uint64_t kLastSecond = 253402300799;

// Reads digits from the very start and stops at the first other character: "12abc" is 12. A
// leading space, plus or minus leaves no number, which counts as 0.
std::optional<std::uint64_t> LeadingSeconds(std::string_view value) {
    std::uint64_t seconds = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, seconds);
    if (error == std::errc::invalid_argument) return 0;
    // On overflow from_chars leaves the 0 in place, so the error must be tested too; otherwise a
    // number too long for 64 bits would pass as 1970.
    if (error == std::errc::result_out_of_range || seconds > kLastSecond) return std::nullopt;
    (void)stop;
    return seconds;
}

std::string ExpectedDate(std::string_view value) {
    const auto seconds = LeadingSeconds(value);
    if (!seconds) return "Out of range";
    const std::time_t moment = static_cast<std::time_t>(*seconds);
    std::tm calendar{};
    ZEB_FUZZ_REQUIRE(gmtime_r(&moment, &calendar) != nullptr);
    char text[64];
    // strftime returns 0 when the text does not fit. Second 0 gives "Thu Jan 01 00:00:00 1970".
    ZEB_FUZZ_REQUIRE(std::strftime(text, sizeof text, "%a %b %d %H:%M:%S %Y", &calendar) > 0);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view value = FuzzText(data, size);
    // The value is repeated whole, including what the number reader ignored: "12abc" ends in
    // "00:00:12 1970 - (12abc)".
    const std::string expected = ExpectedDate(value) + " - (" + std::string(value) + ")";
    ZEB_FUZZ_REQUIRE(FormatTimeText(value) == expected);
    return 0;
}
