// A notification's time for the maps: read from the time text that the
// intake makes, so the map's time is the text report's date, or none.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "output/UtcTime.h"
#include "intake/NotificationText.h"

namespace {

struct TimeCase {
    const char* name;
    const char* unixTime;  // the "Unix Time:" value
    const char* iso;       // nullptr for none
};

void PrintTo(const TimeCase& c, std::ostream* out) { *out << c.name; }

std::string PrintCase(const testing::TestParamInfo<TimeCase>& info) { return info.param.name; }

class UtcTime : public testing::TestWithParam<TimeCase> {};

TEST_P(UtcTime, FollowsTheTimeText) {
    const std::optional<std::int64_t> seconds =
        NotificationSeconds(FormatTimeText(GetParam().unixTime));
    if (GetParam().iso == nullptr) {
        EXPECT_FALSE(seconds.has_value()) << *seconds;
        return;
    }
    ASSERT_TRUE(seconds.has_value());
    EXPECT_EQ(IsoUtcTime(*seconds), GetParam().iso);
}

INSTANTIATE_TEST_SUITE_P(
    Values, UtcTime,
    testing::Values(TimeCase{"Epoch", "0", "1970-01-01T00:00:00Z"},
                    TimeCase{"Recent", "1700000000", "2023-11-14T22:13:20Z"},
                    TimeCase{"LeapDay", "951782400", "2000-02-29T00:00:00Z"},
                    TimeCase{"TrailingText", "90 s", "1970-01-01T00:01:30Z"},
                    TimeCase{"LastSecondOfYear9999", "253402300799", "9999-12-31T23:59:59Z"},
                    TimeCase{"BeyondYear9999", "253402300800", nullptr},
                    TimeCase{"ManyDigits", "99999999999999999999999999", nullptr},
                    TimeCase{"NoLeadingDigit", "x90", nullptr}),
    PrintCase);

TEST(UtcTimeText, NoTimeTextHasNoTime) {
    EXPECT_FALSE(NotificationSeconds("").has_value());
    EXPECT_FALSE(NotificationSeconds("Thu Jan 01 00:01:30 1970").has_value());
}

}  // namespace
