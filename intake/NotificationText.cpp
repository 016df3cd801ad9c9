/*
 * Picks labelled values out of a pasted notification and prepares them for display.
 * ScanNotificationText looks up each label separately, so the order of the lines does not matter.
 * A Unix time then goes through FormatTimeText, which reads its leading digits with LeadingSeconds
 * and words them with DateText.
 */
#include "intake/NotificationText.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "geo/TextTrim.h"

namespace {

// 9999-12-31 23:59:59 UTC: the last second whose year still has four digits.
constexpr std::int64_t kLastSecond = 253402300799;
// kLastSecond itself has 12 digits, so a longer run is out of range, and 12 digits fit easily in
// 64 bits.
constexpr std::size_t kMaxSignificantDigits = 12;

// The leading digit run of `value`, 0 when there is none; nullopt when it lies
// past kLastSecond. Leading zeros are skipped so that a long run of them
// cannot overflow.
std::optional<std::int64_t> LeadingSeconds(std::string_view value) {
    const auto runLength = value.find_first_not_of("0123456789");
    std::string_view run = value.substr(0, runLength);
    const auto firstSignificant = run.find_first_not_of('0');
    // A run of zeros alone, or no digits at all, becomes empty and counts as 0 seconds.
    run = firstSignificant == std::string_view::npos ? std::string_view{}
                                                     : run.substr(firstSignificant);
    if (run.size() > kMaxSignificantDigits) return std::nullopt;
    std::int64_t seconds = 0;
    for (char digit : run) seconds = seconds * 10 + (digit - '0');
    if (seconds > kLastSecond) return std::nullopt;
    return seconds;
}

std::string DateText(std::int64_t seconds) {
    using namespace std::chrono;
    static constexpr const char* kDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const sys_seconds moment{std::chrono::seconds{seconds}};
    const sys_days day = floor<days>(moment);
    const year_month_day date{day};
    const weekday dayOfWeek{day};
    const hh_mm_ss time{moment - day};
    char text[32];
    // c_encoding counts from Sunday as 0, while months count from 1. 0 seconds gives "Thu Jan 01
    // 00:00:00 1970", 24 characters and a NUL.
    std::snprintf(
        text, sizeof text, "%s %s %02u %02d:%02d:%02d %04d", kDayNames[dayOfWeek.c_encoding()],
        kMonthNames[static_cast<unsigned>(date.month()) - 1], static_cast<unsigned>(date.day()),
        static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
        static_cast<int>(time.seconds().count()), static_cast<int>(date.year()));
    return text;
}

}  // namespace

std::string FindLabelValue(std::string_view text, std::string_view label) {
    const auto at = text.find(label);
    if (at == std::string_view::npos) return {};
    std::string_view rest = text.substr(at + label.size());
    // The line is cut before trimming: in the other order an empty value would lose its line break
    // and take the text of the next line.
    rest = rest.substr(0, rest.find_first_of("\r\n"));
    return std::string(TrimWhiteSpace(rest));
}

std::string FormatTimeText(std::string_view unixTimeValue) {
    const auto seconds = LeadingSeconds(unixTimeValue);
    const std::string date = seconds ? DateText(*seconds) : "Out of range";
    return date + " - (" + std::string(unixTimeValue) + ")";
}

NotificationTexts ScanNotificationText(std::string_view text) {
    NotificationTexts texts;
    const std::string unixTime = FindLabelValue(text, "Unix Time:");
    if (!unixTime.empty()) texts.timeText = FormatTimeText(unixTime);
    texts.esnText = FindLabelValue(text, "ESN:");
    if (texts.esnText.empty()) texts.esnText = FindLabelValue(text, "IMEI:");
    std::string payload = FindLabelValue(text, "Payload:");
    // 18 characters are a bare payload, and 20 leave room for a two-character prefix. With another
    // length payloadText stays empty and ReadPayloadText keeps the text it had.
    if (payload.size() == 18 || payload.size() == 20) texts.payloadText = std::move(payload);
    return texts;
}
