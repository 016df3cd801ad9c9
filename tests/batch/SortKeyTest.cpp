/*
 * Sorts lists of SortKey with Before and compares the order, ascending and descending. The keys
 * are numbers, texts or nothing, and Sorted turns them back into strings so that a failure is easy
 * to read. Compare is also called directly where those strings cannot show the difference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "batch/SortKey.h"

namespace {

std::vector<std::string> Sorted(std::vector<SortKey> keys, bool ascending) {
    // A stable sort leaves keys that compare equal in their given order, so the result is fully
    // determined.
    std::stable_sort(keys.begin(), keys.end(), [ascending](const SortKey& a, const SortKey& b) {
        return SortKey::Before(a, b, ascending);
    });
    std::vector<std::string> shown;
    for (const SortKey& key : keys)
        shown.push_back(key.kind == SortKey::Kind::Number ? std::to_string(key.number)
                        : key.kind == SortKey::Kind::Text ? key.text
                                                          : "");
    return shown;
}

TEST(SortKey, TextsSortInNaturalOrderAndEmptyCellsStayLast) {
    const std::vector<SortKey> keys = {SortKey::Text("notification 10"), SortKey::None(),
                                       SortKey::Text("notification 9"), SortKey::Text("a_002.sbd"),
                                       SortKey::Text("a_0010.sbd"), SortKey::Text("")};
    EXPECT_EQ(Sorted(keys, true),
              (std::vector<std::string>{"a_002.sbd", "a_0010.sbd", "notification 9",
                                        "notification 10", "", ""}));
    // Descending is not the ascending list reversed: the two empty cells stay at the end. That is
    // why Before is told the direction instead of having its arguments swapped.
    EXPECT_EQ(Sorted(keys, false),
              (std::vector<std::string>{"notification 10", "notification 9", "a_0010.sbd",
                                        "a_002.sbd", "", ""}));
}

TEST(SortKey, NumbersSortByValueThenBySecondValueBeforeTexts) {
    // 300234010753370 does not fit into 32 bits.
    const std::vector<SortKey> keys = {SortKey::Text("** Invalid **"), SortKey::Number(300234010753370),
                                       SortKey::Number(-5, 2), SortKey::Number(-5, -1),
                                       SortKey::Number(12)};
    // Both -5 keys look alike here, so their order by second value is checked with Compare below.
    EXPECT_EQ(Sorted(keys, true),
              (std::vector<std::string>{"-5", "-5", "12", "300234010753370", "** Invalid **"}));
    EXPECT_LT(SortKey::Compare(SortKey::Number(-5, -1), SortKey::Number(-5, 2)), 0);
    // Digits compare by value, so 07 and 7 are equal. For the same reason a_002 comes before
    // a_0010 above, though character by character it would come after.
    EXPECT_EQ(SortKey::Compare(SortKey::Text("x07"), SortKey::Text("x7")), 0);
}

}  // namespace
