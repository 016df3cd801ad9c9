#include "batch/SortKey.h"

#include <cstddef>
#include <string_view>

namespace {

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

int Sign(std::int64_t a, std::int64_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

// A run of digits compared by value: without its leading zeros, the longer
// run is the larger; of two as long, the first digit that differs decides.
int CompareDigitRuns(std::string_view a, std::string_view b) {
    a.remove_prefix(std::min(a.find_first_not_of('0'), a.size()));
    b.remove_prefix(std::min(b.find_first_not_of('0'), b.size()));
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    const int order = a.compare(b);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

std::string_view DigitRun(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && IsDigit(text[end])) ++end;
    return text.substr(from, end - from);
}

int CompareNatural(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            const std::string_view runA = DigitRun(a, i);
            const std::string_view runB = DigitRun(b, j);
            if (const int order = CompareDigitRuns(runA, runB); order != 0) return order;
            i += runA.size();
            j += runB.size();
            continue;
        }
        const auto charA = static_cast<unsigned char>(a[i]);
        const auto charB = static_cast<unsigned char>(b[j]);
        if (charA != charB) return charA < charB ? -1 : 1;
        ++i;
        ++j;
    }
    return Sign(static_cast<std::int64_t>(a.size() - i), static_cast<std::int64_t>(b.size() - j));
}

}  // namespace

SortKey SortKey::Number(std::int64_t value, std::int64_t second) {
    SortKey key;
    key.kind = Kind::Number;
    key.number = value;
    key.secondNumber = second;
    return key;
}

SortKey SortKey::Text(std::string value) {
    if (value.empty()) return None();
    SortKey key;
    key.kind = Kind::Text;
    key.text = std::move(value);
    return key;
}

int SortKey::Compare(const SortKey& a, const SortKey& b) {
    if (a.kind != b.kind) return a.kind < b.kind ? -1 : 1;
    switch (a.kind) {
        case Kind::Number:
            if (a.number != b.number) return Sign(a.number, b.number);
            return Sign(a.secondNumber, b.secondNumber);
        case Kind::Text: return CompareNatural(a.text, b.text);
        case Kind::Empty: break;
    }
    return 0;
}

bool SortKey::Before(const SortKey& a, const SortKey& b, bool ascending) {
    const bool aEmpty = a.kind == Kind::Empty;
    const bool bEmpty = b.kind == Kind::Empty;
    if (aEmpty || bEmpty) return !aEmpty && bEmpty;
    const int order = Compare(a, b);
    return ascending ? order < 0 : order > 0;
}
