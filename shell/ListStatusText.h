#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "batch/MessageMarks.h"

// The message list's own wording of counts and sizes on its status line.
class ListStatusText {
public:
    // 10,000.
    static std::string Count(std::size_t count);
    // 1.2 GB, 340 KB, 12 bytes.
    static std::string Bytes(std::uint64_t bytes);
    // "2 alarms, 1 fault", or "no alarm, fault, tamper or invalid fix".
    static std::string Marks(const MessageMarks::Counts& counts);
    // The local time of day, "10:41".
    static std::string TimeOfDay(std::chrono::system_clock::time_point time);
    // A string-table format with each "%s" in turn replaced by a value.
    static std::string Format(int formatId, std::initializer_list<std::string> values);
};
