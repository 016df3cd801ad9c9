// The JSON values written by hand are the ones RapidJSON's writer wrote for
// the reports before: byte for byte, for every byte a text may hold.
#include <gtest/gtest.h>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>
#include <vector>

#include "output/JsonText.h"
#include "report/Utf8Text.h"

namespace {

std::string ByRapidJson(const std::string& text) {
    std::string valid;
    Utf8Text::AppendReplacingInvalid(valid, text);
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
    return buffer.GetString();
}

std::string ByRapidJson(double real) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.Double(real);
    return buffer.GetString();
}

TEST(JsonText, StringsAreEscapedAsRapidJsonEscapesThem) {
    std::vector<std::string> texts = {"", "plain", "a\"b\\c/d", "\xC3\xA9t\xC3\xA9",
                                      "\xF0\x9F\x98\x80", "\xFF\xFE", "\xE2\x82", "\xC2\x85"};
    for (int byte = 0; byte < 256; ++byte) {
        texts.push_back(std::string(1, static_cast<char>(byte)));
        texts.push_back("x" + std::string(1, static_cast<char>(byte)) + "y");
    }
    for (const std::string& text : texts) {
        SCOPED_TRACE(Utf8Text::EscapeControls(text));
        std::string out;
        JsonText::AppendString(out, text);
        EXPECT_EQ(out, ByRapidJson(text));
    }
}

// Quarter days of a battery life, tenths of a volt, and values beyond them.
TEST(JsonText, RealsHaveRapidJsonsDigits) {
    std::vector<double> reals = {0.0, -0.0, 0.1, 1e21, 1e-7, 123456789.125, -2.5};
    for (int quarters = 0; quarters < 4096; ++quarters) reals.push_back(quarters / 4.0);
    for (int tenths = 0; tenths < 256; ++tenths) reals.push_back(tenths / 10.0);
    for (double real : reals) {
        std::string out;
        JsonText::AppendReal(out, real);
        EXPECT_EQ(out, ByRapidJson(real)) << real;
    }
}

TEST(JsonText, NumbersKeepTheirSign) {
    std::string out;
    JsonText::AppendNumber(out, -2147483648LL);
    out += ' ';
    JsonText::AppendNumber(out, 4294967295LL);
    EXPECT_EQ(out, "-2147483648 4294967295");
}

}  // namespace
