#pragma once

#include <cstdint>
#include <string>

// What a list column sorts by: numbers as numbers, texts in natural order
// (digit runs by their value, so "notification 9" comes before
// "notification 10"), and empty cells last in either direction.
struct SortKey {
    enum class Kind { Number, Text, Empty };

    Kind kind = Kind::Empty;
    std::int64_t number = 0;
    std::int64_t secondNumber = 0;  // a position's longitude after its latitude
    std::string text;

    static SortKey Number(std::int64_t value, std::int64_t second = 0);
    static SortKey Text(std::string value);
    static SortKey None() { return {}; }

    // Negative, zero or positive as `a` sorts before, with or after `b`
    // ascending. Numbers come before texts.
    static int Compare(const SortKey& a, const SortKey& b);
    // Whether `a` goes before `b` in a list sorted in `ascending` order;
    // empty keys stay at the end either way.
    static bool Before(const SortKey& a, const SortKey& b, bool ascending);
};
