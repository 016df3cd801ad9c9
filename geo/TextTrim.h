#pragma once

#include <string_view>

// Blank, tab, carriage return, line feed, vertical tab and form feed: the
// white space that typed and pasted texts are trimmed of.
inline constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

// `text` without white space at either end; empty when it holds nothing else.
constexpr std::string_view TrimWhiteSpace(std::string_view text) {
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kWhiteSpace);
    return text.substr(first, last - first + 1);
}
