#pragma once

#include <string>
#include <string_view>

// The rest of the line after the first exact occurrence of `label` anywhere in
// `text`, trimmed of white space at both ends; empty when the label is absent.
std::string FindLabelValue(std::string_view text, std::string_view label);

// What a pasted message notification yields for the main window.
struct NotificationTexts {
    std::string timeText;
    std::string esnText;
    std::string payloadText;  // empty when the notification gives no replacement
};

// Picks the time ("Unix Time:"), the serial number ("ESN:", else "IMEI:") and
// a replacement payload text ("Payload:" of 18 or 20 characters) out of `text`.
NotificationTexts ScanNotificationText(std::string_view text);

// The time text for a non-empty "Unix Time:" value: the UTC date and time of
// its leading digit run, then " - (", the value as it stands, and ")".
// A run beyond 9999-12-31 23:59:59 gives "Out of range" in place of the date.
std::string FormatTimeText(std::string_view unixTimeValue);
