#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

// Every line of `text` parsed as one JSON value; a line that is no JSON fails
// the test that asked.
inline std::vector<nlohmann::ordered_json> ParseJsonLines(const std::string& text) {
    std::vector<nlohmann::ordered_json> lines;
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line)) {
        EXPECT_TRUE(nlohmann::ordered_json::accept(line)) << line;
        if (nlohmann::ordered_json::accept(line))
            lines.push_back(nlohmann::ordered_json::parse(line));
    }
    return lines;
}

inline std::vector<std::string> KeysOf(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

// Every key of `expected` is in `actual` with an equal value; objects are
// compared key by key, so a case names only the fields it is about.
inline void ExpectSubset(const nlohmann::ordered_json& actual,
                         const nlohmann::ordered_json& expected, const std::string& path = "") {
    if (!expected.is_object() || !actual.is_object()) {
        EXPECT_EQ(actual, expected) << "at " << path;
        return;
    }
    for (const auto& item : expected.items()) {
        const std::string where = path + "/" + item.key();
        if (!actual.contains(item.key())) {
            ADD_FAILURE() << "missing " << where;
            continue;
        }
        ExpectSubset(actual.at(item.key()), item.value(), where);
    }
}
