/*
 * Checks the two conversions of Utf8Text: one replaces bytes that are not valid UTF-8, the other
 * spells out controls and stray bytes as visible escapes. For the first, nlohmann's JSON library
 * supplies the expected text, both for chosen sequences and for random ones. The second is held
 * against literal results.
 */
#include "report/Utf8Text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <string>

namespace {

// The reports were written by nlohmann's JSON library, which replaces bytes
// that are no UTF-8; the streamed report must replace exactly the same ones.
std::string AsTheLibraryReplacesIt(const std::string& bytes) {
    // Dumping puts in the replacements; parsing the dump then takes off the JSON quotes and
    // escapes, which leaves just the replaced text.
    const std::string dumped =
        nlohmann::json(bytes).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return nlohmann::json::parse(dumped).get<std::string>();
}

std::string Replaced(const std::string& bytes) {
    std::string out;
    Utf8Text::AppendReplacingInvalid(out, bytes);
    return out;
}

TEST(Utf8Text, ReplacesInvalidSequencesAsTheJsonLibraryDid) {
    const std::string cases[] = {
        "plain",          "\xC3\xA9t\xC3\xA9", "\xFF\xFE",         "\xC3(",
        "\xE0\x80\x80",   "\xED\xA0\x80",      "\xF4\x90\x80\x80", "\xF0\x9F\x98\x80",
        "\xE2\x82",       "\xC0\xAF",          "a\x80z",           "\xF8\x88\x80\x80\x80",
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        EXPECT_EQ(Replaced(bytes), AsTheLibraryReplacesIt(bytes));
    }
    // Random bytes, biased towards the lead and continuation bytes.
    std::mt19937 random(12345);
    // Most of this range lies above ASCII. Lengths run from 0 to 8 through round % 9, so empty
    // input and sequences cut short by the end both occur.
    std::uniform_int_distribution<int> byte(0x70, 0xFF);
    for (int round = 0; round < 20000; ++round) {
        std::string bytes(static_cast<std::size_t>(round % 9), '\0');
        for (char& ch : bytes) ch = static_cast<char>(byte(random));
        ASSERT_EQ(Replaced(bytes), AsTheLibraryReplacesIt(bytes)) << testing::PrintToString(bytes);
    }
}

TEST(Utf8Text, EscapesControlsAndStrayBytesOnly) {
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"45-30.123N \xC3\xA9", "45-30.123N \xC3\xA9"},
        {"a\tb\nc\rd", "a\\tb\\nc\\rd"},
        {std::string("\x00\x1b[0m\x7f", 6), "\\x00\\x1B[0m\\x7F"},
        {"\xC2\x9B" "1m", "\\u009B1m"},
        {"\xC2\xA0", "\xC2\xA0"},
        {"\x9B\xFF", "\\x9B\\xFF"},
        {"\xE2\x82", "\\xE2\\x82"},
        {"back\\slash", "back\\slash"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(Utf8Text::EscapeControls(c.text), c.shown);
    }
}

}  // namespace
