#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fields/DecodedMessage.h"
#include "output/MapFamily.h"

// What in a message asks for the operator's eye, in the reading the list
// shows (ZEB-3 & Up or ZEB-1): an alarm or trigger set, a fault (a failed
// part, a lost antenna), a tamper, a position without a valid fix. The list
// begins such a row's Status with a sign and draws it in colour, so that
// colour is never the only sign, and counts them while it follows a folder.
class MessageMarks {
public:
    enum Mark : std::uint8_t { kAlarm = 1, kFault = 2, kTamper = 4, kNoFix = 8 };

    // How many rows carry each mark; a row with two marks counts in both.
    struct Counts {
        std::size_t alarms = 0;
        std::size_t faults = 0;
        std::size_t tampers = 0;
        std::size_t noFixes = 0;

        void Add(MessageMarks marks);
        bool operator==(const Counts&) const = default;
    };

    // The sign a marked row's Status begins with: a warning sign and a blank.
    static constexpr std::string_view kSign = "\u26A0 ";

    MessageMarks() = default;
    static MessageMarks Of(const DecodedMessage& message, MapFamily family);

    bool Any() const { return m_bits != 0; }
    bool Has(Mark mark) const { return (m_bits & mark) != 0; }
    bool operator==(const MessageMarks&) const = default;

private:
    explicit MessageMarks(std::uint8_t bits) : m_bits(bits) {}

    std::uint8_t m_bits = 0;
};
