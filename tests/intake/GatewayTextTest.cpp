/*
 * Checks how GatewayText turns the text of a gateway's mail and its subject into a reading: the
 * IMEI, the MOMSN and the remaining fields. One whole body is read first, then come the choice of
 * IMEI, values that fail to parse, and the session time read on its own. A value that fails is
 * expected to stay empty and leave a note, so a caller can tell it apart from a value that was
 * read.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "intake/GatewayText.h"

namespace {

constexpr const char* kBody =
    "MOMSN: 123\n"
    "MTMSN: 0\n"
    "Time of Session (UTC): Wed Dec 16 09:41:07 2026\n"
    "Session Status: 00 - Transfer OK\n"
    "Message Size (bytes): 9\n"
    "\n"
    "Unit Location: Lat = 45.12345 Long = -122.12345\n"
    "CEPradius = 3\n";
constexpr const char* kSubject = "SBD Msg From Unit: 300234010753370";

TEST(GatewayText, ReadsEveryLineOfTheGatewaysMail) {
    const GatewayReading reading = GatewayText::Read(kBody, kSubject);
    EXPECT_EQ(reading.imei, "300234010753370");
    EXPECT_EQ(reading.momsn, "123");
    const GatewayFields& fields = reading.fields;
    EXPECT_EQ(fields.mtmsn, "0");
    EXPECT_EQ(fields.sessionTimeText, "Wed Dec 16 09:41:07 2026");
    EXPECT_EQ(fields.sessionTime, 1797414067);
    EXPECT_EQ(fields.sessionStatus, "00 - Transfer OK");
    // Codes and radii are optionals, and an optional equals a plain number only when it holds one,
    // so a status that was not read fails here instead of passing as 0.
    EXPECT_EQ(fields.sessionStatusCode, 0);
    ASSERT_TRUE(fields.location);
    EXPECT_DOUBLE_EQ(fields.location->latitude, 45.12345);
    EXPECT_DOUBLE_EQ(fields.location->longitude, -122.12345);
    EXPECT_EQ(fields.cepRadiusKm, 3.0);
    EXPECT_TRUE(fields.notes.empty());
}

TEST(GatewayText, TheSubjectNamesTheDeviceBeforeTheImeiLine) {
    EXPECT_EQ(GatewayText::Read("IMEI: 111\n", kSubject).imei, "300234010753370");
    // The subject counts only when its whole text fits: a leading "Re: " makes the IMEI line
    // decide, and the trailing x in the next case leaves the IMEI empty rather than cut to 3002.
    EXPECT_EQ(GatewayText::Read("IMEI: 111\n", "Re: SBD Msg From Unit: 3002").imei, "111");
    EXPECT_EQ(GatewayText::Read("", "SBD Msg From Unit: 3002x").imei, "");
}

// A value that is there but does not read is left empty and said, once.
TEST(GatewayText, ValuesThatDoNotReadAreLeftEmptyAndSaid) {
    const struct {
        const char* name;
        std::string line;
        const char* said;
    } cases[] = {
        {"latitude", "Unit Location: Lat = abc Long = -122.1", "\"Unit Location:\" value \"Lat = abc Long = -122.1\""},
        {"latitude beyond 90", "Unit Location: Lat = 90.5 Long = 1", "\"Unit Location:\""},
        {"longitude missing", "Unit Location: Lat = 45.1", "\"Unit Location:\""},
        {"exponent", "Unit Location: Lat = 4e1 Long = 1", "\"Unit Location:\""},
        {"trailing text", "Unit Location: Lat = 1 Long = 2 km", "\"Unit Location:\""},
        {"radius", "CEPradius = many", "\"CEPradius\" value \"= many\""},
        {"negative radius", "CEPradius = -3", "\"CEPradius\""},
        {"momsn", "MOMSN: 12a", "\"MOMSN:\" value \"12a\" does not read as digits"},
        {"mtmsn", "MTMSN: -1", "\"MTMSN:\""},
        {"status", "Session Status: Transfer OK", "\"Session Status:\""},
        {"session time", "Time of Session (UTC): yesterday", "\"Time of Session (UTC):\""},
        {"control characters", "MOMSN: 1\x1b[2J", "\"MOMSN:\" value \"1\\x1B[2J\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each line is read alone under an empty subject, so the one note expected can come from
        // that line only, and a field that is filled shows that a bad value got through.
        const GatewayReading reading = GatewayText::Read(c.line + "\n", "");
        const GatewayFields& fields = reading.fields;
        EXPECT_FALSE(fields.location);
        EXPECT_FALSE(fields.cepRadiusKm);
        EXPECT_FALSE(fields.sessionTime);
        EXPECT_FALSE(fields.sessionStatusCode);
        EXPECT_EQ(reading.momsn, "");
        EXPECT_EQ(fields.mtmsn, "");
        ASSERT_EQ(fields.notes.size(), 1u);
        EXPECT_NE(fields.notes[0].find(c.said), std::string::npos) << fields.notes[0];
    }
}

TEST(GatewayText, SessionTimeIsTheCLibrarysFormInUtc) {
    // Sat Feb 29 2025 would roll over to March 1, which is a Saturday, so checking the weekday
    // after such a roll would not catch it. The 2038 case is one second past what a signed 32-bit
    // count holds, 2147483647.
    const struct {
        const char* text;
        std::optional<std::int64_t> seconds;
    } cases[] = {
        {"Thu Jan  1 00:00:00 1970", 0},
        {"Thu Jan 01 00:00:00 1970", 0},
        {"Tue Jan 19 03:14:08 2038", 2147483648},
        {"Thu Feb 29 12:00:00 2024", 1709208000},
        {"Fri Dec 31 23:59:59 9999", 253402300799},
        {"Thu Dec 16 09:41:07 2026", std::nullopt},  // the 16th is a Wednesday
        {"Sat Feb 29 12:00:00 2025", std::nullopt},
        {"Wed Dec 16 24:00:00 2026", std::nullopt},
        {"Wed Dec 16 09:41:07 2026 UTC", std::nullopt},
        {"Wed Dec 16 9:41:07 2026", std::nullopt},
        {"Wed Dec 16 09:41:07 1969", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GatewayText::ReadSessionTime(c.text), c.seconds);
    }
}

}  // namespace
