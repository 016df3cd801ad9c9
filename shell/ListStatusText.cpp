/*
 * Turns raw counts, byte sizes, times and string-table formats into the short texts a status line
 * shows. The functions keep no state between calls, so they can be called in any order. Marks
 * passes its numbers through Count, which gives large numbers of marks the same thousands commas
 * as plain counts.
 */
#include "shell/ListStatusText.h"

#include <cstdio>
#include <ctime>
#include <string_view>

#include "res/StringTable.h"

std::string ListStatusText::Count(std::size_t count) {
    const std::string digits = std::to_string(count);
    std::string text;
    for (std::size_t at = 0; at < digits.size(); ++at) {
        // A comma goes before each digit that has a multiple of three digits left, itself
        // included, but never at the front: 10000 has three left at index 2, giving 10,000.
        if (at > 0 && (digits.size() - at) % 3 == 0) text += ',';
        text += digits[at];
    }
    return text;
}

std::string ListStatusText::Bytes(std::uint64_t bytes) {
    static constexpr const char* kUnits[] = {"KB", "MB", "GB", "TB"};
    if (bytes < 1000) return std::to_string(bytes) + " bytes";
    double value = static_cast<double>(bytes) / 1000.0;
    std::size_t unit = 0;
    // Units step by 1000, not 1024. The bound on `unit` keeps the index inside kUnits, so sizes
    // past the last step stay in TB.
    while (value >= 1000.0 && unit + 1 < std::size(kUnits)) {
        value /= 1000.0;
        ++unit;
    }
    char text[32];
    std::snprintf(text, sizeof text, value < 10.0 ? "%.1f %s" : "%.0f %s", value, kUnits[unit]);
    return text;
}

std::string ListStatusText::Format(int formatId, std::initializer_list<std::string> values) {
    const std::string_view format = StringTable::Load(formatId);
    std::string text;
    auto value = values.begin();
    for (std::size_t at = 0; at < format.size(); ++at) {
        // A replaced value is not scanned again, so a "%s" inside a file name stays as it is. With
        // the values used up, a further "%s" is copied as plain text.
        if (format.compare(at, 2, "%s") == 0 && value != values.end()) {
            text += *value++;
            ++at;
        } else {
            text += format[at];
        }
    }
    return text;
}

std::string ListStatusText::Marks(const MessageMarks::Counts& counts) {
    struct Part {
        std::size_t count;
        const char* one;
        const char* many;
    };
    const Part parts[] = {{counts.alarms, "alarm", "alarms"},
                          {counts.faults, "fault", "faults"},
                          {counts.tampers, "tamper", "tampers"},
                          {counts.noFixes, "invalid fix", "invalid fixes"}};
    std::string text;
    for (const Part& part : parts) {
        if (part.count == 0) continue;
        if (!text.empty()) text += ", ";
        text += Count(part.count) + " " + (part.count == 1 ? part.one : part.many);
    }
    return text.empty() ? "no alarm, fault, tamper or invalid fix" : text;
}

std::string ListStatusText::TimeOfDay(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    char text[8];
    std::strftime(text, sizeof text, "%H:%M", &local);
    return text;
}
