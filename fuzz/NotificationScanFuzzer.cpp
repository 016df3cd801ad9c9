// Any pasted text through the notification scan and its label search.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "intake/NotificationText.h"

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
constexpr std::array<std::string_view, 4> kLabels = {"Unix Time:", "ESN:", "IMEI:", "Payload:"};

bool IsWhiteSpace(char ch) {
    return kWhiteSpace.find(ch) != std::string_view::npos;
}

// The value lies on the label's own line, after nothing but white space, and
// is trimmed; no label, no value.
void CheckLabelValue(std::string_view text, std::string_view label) {
    const std::string value = FindLabelValue(text, label);
    // The first occurrence of the label decides, even when a later one has a value and this one
    // does not.
    const auto at = text.find(label);
    if (at == std::string_view::npos) {
        ZEB_FUZZ_REQUIRE(value.empty());
        return;
    }
    std::string_view line = text.substr(at + label.size());
    // Either line-end character closes the line. For "ESN: 12 \r\n" the value is "12" and the line
    // here is " 12 ".
    line = line.substr(0, line.find_first_of("\r\n"));
    // An empty value is right only for a blank rest of the line, so a value that is present cannot
    // be dropped unnoticed.
    if (value.empty()) {
        for (char ch : line) ZEB_FUZZ_REQUIRE(IsWhiteSpace(ch));
        return;
    }
    ZEB_FUZZ_REQUIRE(!IsWhiteSpace(value.front()) && !IsWhiteSpace(value.back()));
    // The first match is enough: the value starts with a visible character, and only white space
    // may stand before it. With the same rule after it, the value must be the whole visible part,
    // inner spaces included.
    const auto start = line.find(value);
    ZEB_FUZZ_REQUIRE(start != std::string_view::npos);
    for (char ch : line.substr(0, start)) ZEB_FUZZ_REQUIRE(IsWhiteSpace(ch));
    for (char ch : line.substr(start + value.size())) ZEB_FUZZ_REQUIRE(IsWhiteSpace(ch));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = FuzzText(data, size);
    for (std::string_view label : kLabels) CheckLabelValue(text, label);

    const NotificationTexts texts = ScanNotificationText(text);
    const std::string unixTime = FindLabelValue(text, "Unix Time:");
    // A missing or blank time must stay empty. Formatting it would give the date of second 0
    // instead.
    ZEB_FUZZ_REQUIRE(texts.timeText == (unixTime.empty() ? "" : FormatTimeText(unixTime)));
    const std::string esn = FindLabelValue(text, "ESN:");
    // IMEI counts only when ESN is missing or blank; with both present, ESN wins.
    ZEB_FUZZ_REQUIRE(texts.esnText == (esn.empty() ? FindLabelValue(text, "IMEI:") : esn));
    const std::string payload = FindLabelValue(text, "Payload:");
    // Only these two lengths are taken over. A payload text of 19 characters gives an empty
    // result, just like a missing one.
    const bool replaces = payload.size() == 18 || payload.size() == 20;
    ZEB_FUZZ_REQUIRE(texts.payloadText == (replaces ? payload : ""));
    return 0;
}
