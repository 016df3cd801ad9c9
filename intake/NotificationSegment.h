#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "intake/InputResolver.h"

// The lines of one notification, as a text of notifications or a mail's
// text part gives them one at a time. It keeps the first line of each label,
// which stand for the whole notification: the payload box takes the first
// occurrence of every label, and a label never spans two lines. The
// notification ends at its "Payload:" line.
class NotificationSegment {
public:
    // A line that gives the notification's payload: it holds "Payload:" with
    // no colon before it, so that the label is no other field's value
    // ("Subject: Re: Payload: question" is a subject). A quote mark or a word
    // in front ("> Payload:", "XPayload:") leaves it a payload line, as the
    // payload box finds a label anywhere.
    static bool IsPayloadLine(std::string_view line);

    // Whether `line` still belongs to the notification that ended with the
    // payload line whose value was `payload`: a line with no label at all (a
    // signature, a blank line), or its payload line once more, as a mail
    // program that repeats a line writes it. Any other label begins the next
    // notification, and so does a "Payload:" line of another value, as a list
    // of bare "Payload:" lines holds one notification a line.
    static bool Continues(std::string_view line, std::string_view payload);

    // Takes one line (without its line end); true when it is the payload
    // line, which ends the notification.
    bool Take(std::string_view line);

    // Whether any line so far had one of the labels that make a text a
    // notification ("Unix Time:", "ESN:", "IMEI:" or a payload line).
    bool AnyLabel() const { return m_anyLabel; }
    // The kept lines in the text's order, each ended by a line feed.
    const std::string& Labels() const { return m_kept; }
    // The payload line's value; empty before it came.
    std::string PayloadValue() const;

    // The notification as a pasted one is read, named `name` in its messages.
    InputResolution Resolve(std::string_view name) const;
    // The "IMEI:" and "MOMSN:" values when they are digits only.
    std::string Imei() const;
    std::string Momsn() const;

    void Clear() { *this = NotificationSegment(); }

private:
    static constexpr std::size_t kOtherLabels = 4;  // "Unix Time:", "ESN:", "IMEI:", "MOMSN:"

    std::string m_kept;
    std::string m_payloadLine;
    std::array<bool, kOtherLabels> m_seen{};
    bool m_anyLabel = false;
    // A kept line names "Payload:" as another field's value.
    bool m_payloadNamedElsewhere = false;
};
