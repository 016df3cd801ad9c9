#include "intake/NotificationSegment.h"

#include <algorithm>

#include "intake/NotificationText.h"

namespace {

constexpr std::string_view kPayloadLabel = "Payload:";
constexpr std::string_view kMomsnLabel = "MOMSN:";
// The labels kept besides the payload line; all but the last make a text a
// notification, the MOMSN is the mailbox's message number.
constexpr std::array<std::string_view, 4> kLabels = {"Unix Time:", "ESN:", "IMEI:", kMomsnLabel};
constexpr std::size_t kNotificationLabels = 3;

bool HasOtherLabel(std::string_view line) {
    return std::any_of(kLabels.begin(), kLabels.end(), [line](std::string_view label) {
        return line.find(label) != std::string_view::npos;
    });
}

std::string DigitsOnly(std::string value) {
    if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos) return {};
    return value;
}

}  // namespace

bool NotificationSegment::IsPayloadLine(std::string_view line) {
    const auto at = line.find(kPayloadLabel);
    return at != std::string_view::npos && line.substr(0, at).find(':') == std::string_view::npos;
}

bool NotificationSegment::Continues(std::string_view line, std::string_view payload) {
    if (IsPayloadLine(line)) return FindLabelValue(line, kPayloadLabel) == payload;
    return !HasOtherLabel(line);
}

bool NotificationSegment::Take(std::string_view line) {
    bool keep = false;
    for (std::size_t label = 0; label < kLabels.size(); ++label) {
        if (m_seen[label] || line.find(kLabels[label]) == std::string_view::npos) continue;
        m_seen[label] = keep = true;
        m_anyLabel = m_anyLabel || label < kNotificationLabels;
    }
    const bool payload = IsPayloadLine(line);
    if (payload) {
        m_payloadLine.assign(line);
        m_anyLabel = keep = true;
    }
    if (!keep) return false;
    if (!payload && line.find(kPayloadLabel) != std::string_view::npos) m_payloadNamedElsewhere = true;
    m_kept.append(line).push_back('\n');
    return payload;
}

std::string NotificationSegment::PayloadValue() const {
    return FindLabelValue(m_payloadLine, kPayloadLabel);
}

// The payload box takes the first "Payload:" of a text: where a kept line
// names it as another field's value, the payload line goes first (an empty
// label where there is none), so that only the payload line gives it.
InputResolution NotificationSegment::Resolve(std::string_view name) const {
    if (!m_payloadNamedElsewhere) return InputResolver::ResolveNotificationText(m_kept, name);
    std::string text = m_payloadLine.empty() ? std::string(kPayloadLabel) : m_payloadLine;
    text.append("\n").append(m_kept);
    return InputResolver::ResolveNotificationText(text, name);
}

std::string NotificationSegment::Imei() const { return DigitsOnly(FindLabelValue(m_kept, "IMEI:")); }

std::string NotificationSegment::Momsn() const {
    return DigitsOnly(FindLabelValue(m_kept, kMomsnLabel));
}
