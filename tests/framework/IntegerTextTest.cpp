/*
 * Runs one table of texts through the signed and the unsigned reader and compares the results with
 * the values listed beside each text.
 */
#include "framework/IntegerText.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* text;
    std::optional<std::int32_t> asSigned;
    std::optional<std::uint32_t> asUnsigned;
};

// The two readers have separate answers because their ranges differ: "2147483648" is one past
// INT32_MAX, so it has an unsigned value but no signed one. A minus sign rules out the unsigned
// reading even for "-0".
const Case kCases[] = {
    {"42", 42, 42u},
    {"  \t-17 apples", -17, std::nullopt},
    {"+8x", 8, 8u},
    {"007", 7, 7u},
    {"2147483647", 2147483647, 2147483647u},
    {"-2147483648", INT32_MIN, std::nullopt},
    {"2147483648", std::nullopt, 2147483648u},
    {"4294967295", std::nullopt, 4294967295u},
    {"4294967296", std::nullopt, std::nullopt},
    {"99999999999999999999999", std::nullopt, std::nullopt},
    {"", std::nullopt, std::nullopt},
    {"   ", std::nullopt, std::nullopt},
    {"-", std::nullopt, std::nullopt},
    {"- 5", std::nullopt, std::nullopt},
    {"abc", std::nullopt, std::nullopt},
    {"-0", 0, std::nullopt},
};

TEST(IntegerTextTest, ReadsLikeScanfIntegers) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IntegerText::ReadSigned(c.text), c.asSigned);
        EXPECT_EQ(IntegerText::ReadUnsigned(c.text), c.asUnsigned);
    }
}

}  // namespace
