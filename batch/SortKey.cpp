/*
 * Makes sort keys and orders them: Before settles empty keys itself, then reads the sign of
 * Compare according to the direction.
 */
#include "batch/SortKey.h"

#include "intake/NaturalOrder.h"

namespace {

// Compares rather than subtracts, since the difference of two 64-bit values can overflow.
int Sign(std::int64_t a, std::int64_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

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
    // Kinds rank as the enum declares them, so reordering it changes the sort.
    if (a.kind != b.kind) return a.kind < b.kind ? -1 : 1;
    switch (a.kind) {
        case Kind::Number:
            if (a.number != b.number) return Sign(a.number, b.number);
            return Sign(a.secondNumber, b.secondNumber);
        case Kind::Text: return CompareNaturally(a.text, b.text);
        case Kind::Empty: break;
    }
    return 0;
}

bool SortKey::Before(const SortKey& a, const SortKey& b, bool ascending) {
    const bool aEmpty = a.kind == Kind::Empty;
    const bool bEmpty = b.kind == Kind::Empty;
    // Two empty keys give false both ways, as a strict ordering such as std::sort needs.
    if (aEmpty || bEmpty) return !aEmpty && bEmpty;
    const int order = Compare(a, b);
    return ascending ? order < 0 : order > 0;
}
