#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The seconds since 1970 of a notification's time text, as FormatTimeText
// writes it (the date, " - (", the "Unix Time:" value, ")"): the value's
// leading digit run, which the date was made from. None for an empty text, a
// value without leading digits, and a date beyond the year 9999.
std::optional<std::int64_t> NotificationSeconds(std::string_view timeText);

// Seconds since 1970 (up to the end of the year 9999) in ISO 8601, UTC, to
// the second: 1970-01-01T00:01:30Z.
std::string IsoUtcTime(std::int64_t seconds);
