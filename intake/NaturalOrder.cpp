/*
 * Compares two names in step, digit run against digit run and otherwise byte against byte, and the
 * first difference decides. A result of zero does not mean equal bytes: "a007" and "a7" tie.
 */
#include "intake/NaturalOrder.h"

#include <algorithm>
#include <cstddef>

namespace {

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

std::string_view DigitRun(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && IsDigit(text[end])) ++end;
    return text.substr(from, end - from);
}

// Without its leading zeros, the longer run is the larger; of two as long,
// the first digit that differs decides.
int CompareDigitRuns(std::string_view a, std::string_view b) {
    // A run of zeros alone finds no other digit, and min() then cuts it to nothing, so "000"
    // equals "0". No number is ever computed, so a run of any length cannot overflow.
    a.remove_prefix(std::min(a.find_first_not_of('0'), a.size()));
    b.remove_prefix(std::min(b.find_first_not_of('0'), b.size()));
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    const int order = a.compare(b);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace

int CompareNaturally(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            const std::string_view runA = DigitRun(a, i);
            const std::string_view runB = DigitRun(b, j);
            if (const int order = CompareDigitRuns(runA, runB); order != 0) return order;
            // Equal runs may differ in length ("007" and "7" advance by 3 and 1), hence two
            // positions.
            i += runA.size();
            j += runB.size();
            continue;
        }
        // Unsigned, so that bytes above 127 sort after ASCII on every platform.
        const auto charA = static_cast<unsigned char>(a[i]);
        const auto charB = static_cast<unsigned char>(b[j]);
        if (charA != charB) return charA < charB ? -1 : 1;
        ++i;
        ++j;
    }
    const std::size_t restA = a.size() - i;
    const std::size_t restB = b.size() - j;
    return restA < restB ? -1 : (restA > restB ? 1 : 0);
}
