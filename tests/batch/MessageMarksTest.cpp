/*
 * Checks which warning marks a decoded message gets and that its Status text agrees with them. A
 * table gives payloads as hexadecimal text; a helper turns each into a decoded row, and columns
 * built for one map family then read that row for both its marks and its Status. The family
 * belongs to the columns and not to the row, so the same bytes can be marked in one reading and
 * plain in the other. A last test covers a row that holds only an error.
 */
#include <gtest/gtest.h>

#include <string>

#include "batch/MessageColumns.h"
#include "batch/MessageMarks.h"
#include "intake/HexText.h"
#include "report/PayloadDecoder.h"

namespace {

using M = MessageMarks;

// The name becomes the end of the test's name, so googletest needs it unique and made of letters,
// digits or underscores.
struct MarkCase {
    const char* name;
    const char* payload;
    MapFamily family;
    // Expected marks joined with |, 0 for none: kTamper | kFault expects those two and rules out
    // kAlarm and kNoFix.
    int marks;  // of MessageMarks::Mark
};

// The digits must be ones HexTextToPayload accepts, because its result is dereferenced unchecked.
MessageRow RowOf(const std::string& digits) {
    MessageRow row;
    row.source = row.input = digits + ".sbd";
    row.resolved = ResolvedInput{*HexTextToPayload(digits), {}, {}};
    // Decode writes into the message, so it has to exist first.
    row.message.emplace();
    PayloadDecoder::Decode(row.resolved->payload, 0, 0, *row.message);
    return row;
}

class MessageMarksOf : public testing::TestWithParam<MarkCase> {};

// Each mark from the fields that set it, in the reading on show; motion, a
// rejected command and a plain report are no marks. The Status then begins
// with the sign exactly when the row is marked.
TEST_P(MessageMarksOf, MarksWhatAsksForTheOperatorsEye) {
    const MarkCase& c = GetParam();
    const MessageRow row = RowOf(c.payload);
    const MessageColumns columns(c.family, 0, 0);
    const MessageMarks marks = columns.Marks(row);
    // Comparing both sides as bools makes a surplus mark fail as well as a missing one.
    EXPECT_EQ(marks.Has(M::kAlarm), (c.marks & M::kAlarm) != 0);
    EXPECT_EQ(marks.Has(M::kFault), (c.marks & M::kFault) != 0);
    EXPECT_EQ(marks.Has(M::kTamper), (c.marks & M::kTamper) != 0);
    EXPECT_EQ(marks.Has(M::kNoFix), (c.marks & M::kNoFix) != 0);
    EXPECT_EQ(columns.Text(row, MessageColumn::Status).starts_with("\u26A0"), c.marks != 0);
}

// B4A829A95249F512C1 stands here twice: no marks are expected as Zeb3, kAlarm as Zeb1.
INSTANTIATE_TEST_SUITE_P(
    Table, MessageMarksOf,
    testing::Values(
        MarkCase{"PositionWithFix", "718073814006FF4488", MapFamily::Zeb3, 0},
        MarkCase{"PositionTrigger1", "9107EB886B41EBF0C7", MapFamily::Zeb3, M::kAlarm},
        MarkCase{"PositionTrigger4", "510AEBDEE80C4A15C5", MapFamily::Zeb3, M::kAlarm},
        MarkCase{"CombinedTrigger1", "220AD2CF1337349E45", MapFamily::Zeb3, M::kAlarm},
        MarkCase{"PositionMotionOnly", "D1D21DC002062C8FA1", MapFamily::Zeb3, 0},
        MarkCase{"PositionAntennaLost", "71DF799E9F849D6AD3", MapFamily::Zeb3, M::kFault},
        MarkCase{"PositionWithoutFix", "118AA43D480483A315", MapFamily::Zeb3, M::kNoFix},
        MarkCase{"BitGpsFault", "B00D245341D8FCCA19", MapFamily::Zeb3, M::kFault},
        MarkCase{"BitMoteFault", "B0EE71584163081283", MapFamily::Zeb3, M::kFault},
        MarkCase{"BitTamper", "30F5906858C82B9370", MapFamily::Zeb3, M::kTamper},
        MarkCase{"BitTamperAndPowerFault", "1019A80004D2000000", MapFamily::Zeb3, M::kTamper | M::kFault},
        MarkCase{"BitPlain", "504D30EA2F4B01BF8E", MapFamily::Zeb3, 0},
        MarkCase{"CcConfirmationRejected", "327F2F171FC118DE91", MapFamily::Zeb3, 0},
        MarkCase{"BganTamper", "AED25ADB3429802BF4", MapFamily::Zeb3, M::kTamper},
        MarkCase{"BganArmFail", "CEA651769219573C19", MapFamily::Zeb3, M::kFault},
        MarkCase{"BganAntennaLoss", "8E08F783FE2D7FFA15", MapFamily::Zeb3, M::kFault},
        MarkCase{"BganMotion", "2E57561D80E1ED511B", MapFamily::Zeb3, 0},
        MarkCase{"InvalidMessage", "13A50000000000FF00", MapFamily::Zeb3, 0},
        // The same bytes read as the other tab reads them.
        MarkCase{"BeaconReadAsZeb3", "B4A829A95249F512C1", MapFamily::Zeb3, 0},
        MarkCase{"Zeb1AlarmTriggered", "B4A829A95249F512C1", MapFamily::Zeb1, M::kAlarm},
        MarkCase{"Zeb1InvalidLatitude", "007FFFFF0000000000", MapFamily::Zeb1, M::kNoFix},
        MarkCase{"Zeb1Plain", "8B0E7153BF7C3706D8", MapFamily::Zeb1, 0}),
    [](const testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

// A row without a message has no mark, and its Status stays its reason.
TEST(MessageMarks, ARowWithoutAMessageIsNotMarked) {
    MessageRow row;
    row.source = row.input = "short.sbd";
    row.error = "File \"short.sbd\" has incorrect size.";
    const MessageColumns columns(MapFamily::Zeb3, 0, 0);
    EXPECT_FALSE(columns.Marks(row).Any());
    // Status gives a shorter reason than the error text, and full equality also rules out a sign
    // before it.
    EXPECT_EQ(columns.Text(row, MessageColumn::Status), "Incorrect size: not 9 bytes");
}

}  // namespace
