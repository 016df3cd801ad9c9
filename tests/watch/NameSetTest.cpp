#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <string>

#include "watch/NameSet.h"

namespace {

std::string NameOf(std::uint32_t number) {
    return "300234010753370_" + std::to_string(number) + ".sbd";
}

// Seeded random additions, removals and listings against a plain set: the
// table grows, fills with erased slots, and copies its names to fresh blocks.
TEST(NameSet, KeepsWhatAPlainSetKeepsThroughGrowthAndRemovals) {
    NameSet names;
    std::set<std::string> expected;
    std::mt19937 random(20270301);
    std::uint32_t round = 0;
    for (int step = 0; step < 200000; ++step) {
        const std::string name = NameOf(random() % 50000);
        switch (random() % 8) {
            case 0:
                EXPECT_EQ(names.Erase(name), expected.erase(name) == 1);
                break;
            case 1:
                EXPECT_EQ(names.Contains(name), expected.count(name) == 1);
                break;
            default:
                EXPECT_EQ(names.Insert(name, round), expected.insert(name).second);
        }
        // Now and then a listing that finds only the names with even numbers.
        if (step % 40000 == 39999) {
            ++round;
            for (const std::string& kept : expected)
                if (std::stoul(kept.substr(16)) % 2 == 0) names.Mark(kept, round);
            std::erase_if(expected, [](const std::string& kept) { return std::stoul(kept.substr(16)) % 2 != 0; });
            names.EraseUnmarked(round);
        }
        ASSERT_EQ(names.Size(), expected.size()) << "step " << step;
    }
    std::set<std::string> listed;
    names.ForEach([&](std::string_view name) { listed.emplace(name); });
    EXPECT_EQ(listed, expected);
}

TEST(NameSet, NamesAreBytesOfAnyKind) {
    NameSet names;
    const std::string odd[] = {"", std::string("a\0b", 3), "\xff\xfe.sbd", std::string(4000, 'x'),
                               "Relev\xc3\xa9s.sbd"};
    for (const std::string& name : odd) EXPECT_TRUE(names.Insert(name, 0));
    for (const std::string& name : odd) EXPECT_TRUE(names.Contains(name));
    EXPECT_FALSE(names.Contains("a"));
    EXPECT_EQ(names.Size(), std::size(odd));
}

}  // namespace
