/*
 * Reads the seconds since 1970 out of a notification's time text and writes such seconds as an ISO
 * 8601 UTC time.
 */
#include "output/UtcTime.h"

#include <chrono>
#include <cstdio>

namespace {

constexpr std::string_view kValueStart = " - (";
constexpr std::int64_t kLastSecond = 253402300799;  // 9999-12-31T23:59:59Z

}  // namespace

// Takes the digits right after the first " - (" and ignores what follows them: " - (90061)" gives
// 90061. A sign or a space before the digits gives no value.
std::optional<std::int64_t> NotificationSeconds(std::string_view timeText) {
    const std::size_t start = timeText.find(kValueStart);
    if (start == std::string_view::npos) return std::nullopt;
    const std::string_view value = timeText.substr(start + kValueStart.size());
    std::int64_t seconds = 0;
    std::size_t digits = 0;
    for (; digits < value.size() && value[digits] >= '0' && value[digits] <= '9'; ++digits) {
        seconds = seconds * 10 + (value[digits] - '0');
        // Tested at each digit, so a long run of digits ends here before `seconds` can overflow.
        if (seconds > kLastSecond) return std::nullopt;
    }
    if (digits == 0) return std::nullopt;
    return seconds;
}

// Splits off the whole days, then the time of day: 90061 is one day and 3661 seconds, so
// 1970-01-02T01:01:01Z.
std::string IsoUtcTime(std::int64_t seconds) {
    using namespace std::chrono;
    const sys_seconds instant{std::chrono::seconds(seconds)};
    const sys_days day = floor<days>(instant);
    const year_month_day date(day);
    const hh_mm_ss clock(instant - day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}
