/*
 * Runs the ZEB-3 decode page as a live dialog and checks what it shows for given payloads and
 * typed input. An expected page starts from the template with cleared texts, then gains the
 * enabled groups, the battery arrangement, the texts and the ticks of a table row, and is compared
 * control by control with what the driver reads. The later tests type into the two bias edits and
 * check the shown texts, the prompts, the focus and the values in the page's fields. Two things
 * outlive a decode and shape the expectations: the bias in force and the battery arrangement last
 * shown. Controls are given by number, so the tests do not lean on the page's own names for them.
 */
#include "pages/CZeb3DecodeDlg.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "geo/CoordinateText.h"
#include "res/PageTemplates.h"
#include "res/Zeb3DecodeIds.h"
#include "tests/decode/PayloadLiteral.h"
#include "tests/geo/CoordinateEdges.h"
#include "tests/pages/PageHost.h"
#include "tests/pages/PageState.h"

namespace {

using Key = CDialogDriver::Key;

// Compared as whole strings, so the leading blanks and the run of blanks before Lat or Lon count.
const char* const kInvalidLatitude = "  ** Invalid **      Lat";
const char* const kInvalidLongitude = "  ** Invalid **      Lon";
const char* const kLatitudePrompt = "Please enter Latitude in the form dd-mm-fffN or dd-mmm-fffS";

// The first position report of the decoder's examples: 45-30.123N 122-15.456W.
const char* const kPosition = "11 3C 7B DE 2D 41 C8 7A 2A";
// Differs from kPosition only in the top bit of the fourth byte (DE against 5E). The raw position
// is therefore still expected, while box 3017 is clear and both adjusted texts read invalid.
const char* const kInvalidPosition = "11 3C 7B 5E 2D 41 C8 7A 2A";

// The groups as the page's layout draws them, written out here so that a
// control missing from a group in the page shows as a difference.
const std::vector<int> kBitGroup = {1007, 1011, 3000, 3016, 3002, 3003, 3004, 3005, 3006, 3007,
                                    1044, 1045, 1046, 1047, 1048, 1049, 1131, 1132, 1133};
const std::vector<int> kPositionGroup = {1019, 1012, 1022, 1025, 1026, 1029, 1038, 1039, 1041, 3009, 3010,
                                         3011, 3012, 3017, 1034, 3008, 3013, 3014, 3015, 1126, 1125};
const std::vector<int> kCcGroup = {1020, 1021, 3018};
const std::vector<int> kBeaconGroup = {1023, 1130, 1127, 1129, 1128};

// Flags to be or-ed together: a combined report lights kBit | kPos, which is 3. The type is
// unscoped so that the result goes straight into an unsigned.
enum Groups : unsigned { kNone = 0, kBit = 1, kPos = 2, kCc = 4, kBeacon = 8 };

// The three arrangements share one area and one is visible at a time. Their controls all belong to
// kBitGroup too, so enabling and visibility are separate: a position report after a transmit count
// leaves 1048 and 1049 visible but disabled.
const std::vector<int> kLevelAndRate = {1044, 1045, 1046, 1047};
const std::vector<int> kTransmitCount = {1048, 1049};
const std::vector<int> kBatteryLife = {1131, 1132, 1133};

// What a report does to the battery area: nullptr leaves it as it is.
using Arrangement = const std::vector<int>*;
const Arrangement kUnchanged = nullptr;

// A freshly created page: cleared fields written, only the bias row enabled,
// the level-and-rate arrangement showing its values.
PageState FreshPage() {
    PageState page = TemplatePage(kZeb3DecodeTemplate);
    // The edits 1049 and 1132 are left out on purpose: they belong to hidden arrangements and hold
    // the template's text until a decode writes them.
    SetTexts(page, {{1012, "0-00.000N"}, {1022, "0-00.000E"}, {1003, "0-00.000N"}, {1004, "0-00.000E"},
                    {1025, "0-00.000N"}, {1026, "0-00.000E"}, {1045, "0"}, {1047, "0"}, {1125, "0"},
                    {1128, "0"}});
    return page;
}

// The value edit of each arrangement and what it shows for cleared fields.
int ValueEditOf(Arrangement arrangement) {
    // Arrangements are told apart by address, not by content, so pass a pointer to one of the
    // three vectors above; a copy with equal numbers would fall through to 1047.
    return arrangement == &kTransmitCount ? 1049 : arrangement == &kBatteryLife ? 1132 : 1047;
}

const char* ClearedValueOf(Arrangement arrangement) {
    return arrangement == &kBatteryLife ? "0.00" : "0";
}

// Builds the page for a report whose fields are all cleared. The arrangement is dereferenced, so
// kUnchanged must be resolved to a real one first, as ExpectedAfter does. Groups are only switched
// on here; the others keep the template's state, which is how a group left enabled by an earlier
// decode comes to light.
PageState Expected(unsigned groups, Arrangement arrangement) {
    PageState page = FreshPage();
    if (groups & kBit) SetEnabled(page, kBitGroup, true);
    if (groups & kPos) SetEnabled(page, kPositionGroup, true);
    if (groups & kCc) SetEnabled(page, kCcGroup, true);
    if (groups & kBeacon) SetEnabled(page, kBeaconGroup, true);
    SetVisible(page, kLevelAndRate, false);
    SetVisible(page, kTransmitCount, false);
    SetVisible(page, kBatteryLife, false);
    // Must follow the three calls that hide, or the chosen arrangement would be hidden again.
    SetVisible(page, *arrangement, true);
    // Needed because the fresh page has no cleared text for 1049 and 1132: with kBatteryLife on
    // show, 1132 is expected to read 0.00.
    SetTexts(page, {{ValueEditOf(arrangement), ClearedValueOf(arrangement)}});
    return page;
}

// One payload and how the page then differs from a cleared one. What a row leaves out is checked
// as well: an unlisted edit must show its cleared text and an unlisted box must be clear.
struct DecodeCase {
    const char* name;
    const char* payload;
    // The expected result of Decode. The rows with false still expect a whole page: all groups off
    // and the fields cleared.
    bool isReport;
    unsigned groups;
    Arrangement arrangement;
    // Number and exact text. C&C digits are expected as the character '0' plus the half byte, so A
    // to E read as : ; < = > and the fourteen half bytes 1 to E give 123456789:;<=>.
    std::vector<std::pair<int, const char*>> texts;
    // The complete list of ticked boxes, not a selection.
    std::vector<int> checked;
};

// Some rows reuse bytes to tell report types apart: the last byte 2A goes with 7 in edit 1125 for
// a position, but with 5 in 1047 for a combined report, where 1125 must stay 0. Battery life
// counts quarters in twelve bits: 0F FF is 4095, a quarter of which is 1023.75, and F1 02 drops
// its upper half byte, leaving 258 and so 64.50. Combined rows also expect the low five bits of
// the first byte in 1021, so 9E gives 30, though the C&C group stays disabled.
const DecodeCase kDecodeCases[] = {
    {"Position", kPosition, true, kPos, kUnchanged,
     {{1012, "45-30.123N"}, {1022, "122-15.456W"}, {1025, "45-30.123N"}, {1026, "122-15.456W"}, {1125, "7"}},
     {3017, 3008, 3012}},
    {"PositionWithoutFix", kInvalidPosition, true, kPos, kUnchanged,
     {{1012, "45-30.123N"}, {1022, "122-15.456W"}, {1025, kInvalidLatitude}, {1026, kInvalidLongitude},
      {1125, "7"}},
     {3008, 3012}},
    {"SouthBitWithZeroMagnitude", "11 00 00 00 00 00 00 00 01", true, kPos, kUnchanged,
     {{1025, kInvalidLatitude}, {1026, kInvalidLongitude}}, {}},
    {"NineSatellites", "11 00 00 00 00 00 00 00 0E", true, kPos, kUnchanged,
     {{1025, kInvalidLatitude}, {1026, kInvalidLongitude}, {1125, "9"}}, {}},
    {"BitLevelAndRate", "10 A0 C5 00 00 00 00 00 00", true, kBit, &kLevelAndRate, {{1045, "0"}, {1047, "5"}},
     {3003, 3000, 3005, 3007}},
    {"BitTransmitCount", "10 1F 00 00 01 02 00 00 00", true, kBit, &kTransmitCount,
     {{1045, "31"}, {1049, "258"}}, {}},
    {"BitBatteryLife", "10 00 00 03 FF FF 0F FF 00", true, kBit, &kBatteryLife, {{1132, "1023.75"}}, {}},
    {"BitBatteryLifeIgnoresHighHalf", "10 00 00 03 FF FF F1 02 00", true, kBit, &kBatteryLife,
     {{1132, "64.50"}}, {}},
    {"CcConfirmation", "12 03 12 34 56 78 9A BC DE", true, kCc, kUnchanged, {{1021, "123"}}, {}},
    {"CcRejectedFourteenDigits", "32 00 12 34 56 78 9A BC DE", true, kCc, kUnchanged,
     {{1021, "123456789:;<=>"}}, {3018}},
    {"Beacon", "14 34 12 70 2D 34 0E 04 3C", true, kBeacon, kUnchanged,
     {{1127, "07/04/07 13:45:30"}, {1128, "4660"}}, {}},
    {"CombinedRejected", "9E 3C 7B DE AD 41 C8 7A 2A", true, kBit | kPos, &kLevelAndRate,
     {{1045, "16"}, {1047, "5"}, {1012, "45-30.123N"}, {1022, "122-15.456W"}, {1025, "45-30.123N"},
      {1026, "122-15.456W"}, {1021, "30"}},
     {3004, 3003, 3017, 3012, 3018}},
    {"CombinedType5", "05 3C 7B DE 2D 41 C8 7A 2A", true, kBit | kPos, &kLevelAndRate,
     {{1045, "16"}, {1047, "5"}, {1012, "45-30.123N"}, {1022, "122-15.456W"}, {1025, "45-30.123N"},
      {1026, "122-15.456W"}, {1021, "5"}},
     {3017, 3012}},
    {"Type14", "0E 3C 7B DE 2D 41 C8 7A 2A", false, kNone, kUnchanged, {}, {}},
    {"Type15", "0F FF FF FF FF FF FF FF FF", false, kNone, kUnchanged, {}, {}},
    {"Type19", "13 3C 7B DE 2D 41 C8 7A 2A", false, kNone, kUnchanged, {}, {}},
    {"Type31", "1F FF FF FF FF FF FF FF FF", false, kNone, kUnchanged, {}, {}},
};

// `shown` is the arrangement on screen before the decode.
PageState ExpectedAfter(const DecodeCase& c, Arrangement shown = &kLevelAndRate) {
    // The cleared page comes first and the row's texts go over it; the other way round, a decoded
    // 5 in 1047 would be overwritten by the cleared 0.
    PageState page = Expected(c.groups, c.arrangement == kUnchanged ? shown : c.arrangement);
    SetTexts(page, c.texts);
    SetChecked(page, c.checked);
    return page;
}

using Zeb3PageTest = PageFixture<CZeb3DecodeDlg>;

// Checks the baseline that the other expected pages are built on. If this fails, look here before
// the decode cases, which are likely to fail with it.
TEST_F(Zeb3PageTest, ACreatedPageShowsClearedFieldsWithOnlyTheBiasRowEnabled) {
    ExpectPage(ReadPage(*driver, kZeb3DecodeTemplate), FreshPage());
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DecodeCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.name;
}

// Each row runs on its own newly created host and page, so the arrangement before the decode is
// level and rate, the default in ExpectedAfter.
class Zeb3DecodeTest : public PageFixture<CZeb3DecodeDlg>, public ::testing::WithParamInterface<DecodeCase> {};

// Hidden texts are compared here too, which works because no earlier report has written to the
// hidden edits.
TEST_P(Zeb3DecodeTest, ShowsTheWholePage) {
    const DecodeCase& c = GetParam();
    EXPECT_EQ(page.Decode(PayloadFrom(c.payload)), c.isReport);
    ExpectPage(ReadPage(*driver, kZeb3DecodeTemplate), ExpectedAfter(c));
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Examples, Zeb3DecodeTest, ::testing::ValuesIn(kDecodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs the whole table twice on one page, so that the first row also follows the last. The
// variable shown mirrors the arrangement the page should have kept: the C&C and beacon rows come
// after a battery life report and so expect that arrangement with 0.00 in it. Hidden texts are
// ignored, since they may still hold an earlier report's value.
TEST_F(Zeb3PageTest, EachDecodeLeavesNoTraceOfTheOneBefore) {
    Arrangement shown = &kLevelAndRate;
    for (int round = 0; round < 2; ++round) {
        for (const DecodeCase& c : kDecodeCases) {
            SCOPED_TRACE(c.name);
            page.Decode(PayloadFrom(c.payload));
            ExpectPage(ReadPage(*driver, kZeb3DecodeTemplate), ExpectedAfter(c, shown), HiddenText::Ignore);
            if (c.arrangement != kUnchanged) shown = c.arrangement;
        }
    }
}

// The visible battery edit always shows the report at hand, whatever the
// reports before it left in the hidden ones.
TEST_F(Zeb3PageTest, TheBatteryAreaShowsTheValuesOfTheReportAtHand) {
    // The steps depend on their order: a report without battery data is expected in the
    // arrangement of the step before it, with a cleared value. The position after the count of
    // 258, for instance, must show 0 in 1049.
    const struct {
        const char* payload;
        const std::vector<int>* visible;
        int valueEdit;
        const char* value;
        const char* level;
    } steps[] = {
        {"10 A0 C5 00 00 00 00 00 00", &kLevelAndRate, 1047, "5", "0"},
        {"05 3C 7B DE 2D 41 C8 7A 20", &kLevelAndRate, 1047, "0", "16"},  // combined, rate 0
        {"10 1F 00 00 01 02 00 00 00", &kTransmitCount, 1049, "258", "31"},
        {kPosition, &kTransmitCount, 1049, "0", "0"},
        {"05 3C 7B DE 2D 41 C8 7A 2A", &kLevelAndRate, 1047, "5", "16"},
        {"10 00 00 03 FF FF F1 02 00", &kBatteryLife, 1132, "64.50", "0"},
        {"14 34 12 70 2D 34 0E 04 3C", &kBatteryLife, 1132, "0.00", "0"},
        {"0E 00 00 00 00 00 00 00 00", &kBatteryLife, 1132, "0.00", "0"},
        {"10 A0 C5 00 00 00 00 00 00", &kLevelAndRate, 1047, "5", "0"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.payload);
        page.Decode(PayloadFrom(step.payload));
        // Compares addresses, so exactly the step's own arrangement may be visible and the
        // controls of the other two must be hidden.
        for (const std::vector<int>* arrangement : {&kLevelAndRate, &kTransmitCount, &kBatteryLife})
            for (int id : *arrangement) EXPECT_EQ(driver->IsVisible(id), arrangement == step.visible) << id;
        EXPECT_EQ(driver->Text(step.valueEdit), step.value);
        // Read whether 1045 is visible or not: the transmit count step expects 31 in it while it
        // is hidden.
        EXPECT_EQ(driver->Text(1045), step.level);
    }
}

// The boxes show decoded bits, so a click must not change them even when their group is enabled.
// All boxes of the template are clicked and the whole page is compared with a snapshot taken
// before.
TEST_F(Zeb3PageTest, ClickedCheckBoxesKeepTheirDecodedState) {
    for (const char* payload : {kPosition, "10 A0 C5 00 00 00 00 00 00", "32 00 12 34 56 78 9A BC DE"}) {
        SCOPED_TRACE(payload);
        page.Decode(PayloadFrom(payload));
        const PageState decoded = ReadPage(*driver, kZeb3DecodeTemplate);
        for (const ControlTemplate& control : kZeb3DecodeTemplate.controls)
            if (control.kind == ControlKind::CheckBox) driver->Click(control.id);
        ExpectPage(ReadPage(*driver, kZeb3DecodeTemplate), decoded);
    }
}

// The operator's bias.

struct BiasCase {
    // A typed bias and what it does to the position in kPosition. The adjusted value is raw minus
    // bias, with north and east positive: 45-30.123N less 50 degrees north is 4-29.877S, and
    // 122-15.456W less 1 degree east is 123-15.456W.
    const char* name;
    int edit;
    const char* typed;
    const char* shownBias;
    int adjustedEdit;
    const char* adjusted;
};

const BiasCase kBiasCases[] = {
    {"OneDegreeNorth", 1003, "1-00.000N", "1-00.000N", 1025, "44-30.123N"},
    {"ShortFormIsShownCanonically", 1003, "1n", "1-00.000N", 1025, "44-30.123N"},
    {"LargerThanTheRawValueGoesSouth", 1003, "50-00.000N", "50-00.000N", 1025, "4-29.877S"},
    {"HalfADegreeWest", 1004, "0-30W", "0-30.000W", 1026, "121-45.456W"},
    {"EastOfAWestPosition", 1004, "1-00.000E", "1-00.000E", 1026, "123-15.456W"},
};

void PrintTo(const BiasCase& c, std::ostream* os) {
    *os << c.name;
}

class Zeb3BiasTest : public PageFixture<CZeb3DecodeDlg>, public ::testing::WithParamInterface<BiasCase> {};

// Leaving the edit must recompute the adjusted position of the report already on show, without a
// new decode.
TEST_P(Zeb3BiasTest, TabOutOfTheBiasTakesItAndAppliesItToLaterReports) {
    const BiasCase& c = GetParam();
    page.Decode(PayloadFrom(kPosition));
    driver->ReplaceText(c.edit, c.typed);
    driver->PressKey(Key::Tab);

    EXPECT_THAT(driver->Messages(), ::testing::IsEmpty());
    EXPECT_EQ(driver->Text(c.edit), c.shownBias);
    EXPECT_EQ(driver->Text(c.adjustedEdit), c.adjusted);
    // The bias must not touch the raw edit that belongs to the adjusted one.
    EXPECT_EQ(driver->Text(c.adjustedEdit == 1025 ? 1012 : 1022), c.adjustedEdit == 1025 ? "45-30.123N" : "122-15.456W");

    // A decode keeps the bias, whatever it decodes, and applies it.
    page.Decode(PayloadFrom("0E 00 00 00 00 00 00 00 00"));
    page.Decode(PayloadFrom("14 34 12 70 2D 34 0E 04 3C"));
    page.Decode(PayloadFrom(kPosition));
    EXPECT_EQ(driver->Text(c.edit), c.shownBias);
    EXPECT_EQ(driver->Text(c.adjustedEdit), c.adjusted);
}

INSTANTIATE_TEST_SUITE_P(Entries, Zeb3BiasTest, ::testing::ValuesIn(kBiasCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A valid bias is taken first, so that putting the previous one back can be told from resetting to
// zero.
TEST_F(Zeb3PageTest, UnreadableBiasPromptsOnceAndPutsThePreviousBiasBack) {
    page.Decode(PayloadFrom(kPosition));
    driver->ReplaceText(1003, "1-00.000N");
    driver->PressKey(Key::Tab);
    driver->ReplaceText(1003, "abc");
    driver->PressKey(Key::Tab);

    // An assertion rather than an expectation, because the next line indexes the list.
    ASSERT_EQ(driver->Messages().size(), 1u);
    EXPECT_EQ(driver->Messages()[0].text, kLatitudePrompt);
    EXPECT_EQ(driver->FocusedControl(), 1003);
    EXPECT_EQ(driver->Text(1003), "1-00.000N");
    EXPECT_EQ(driver->Text(1025), "44-30.123N");
    EXPECT_EQ(page.Fields().m_biasLatitude, Arc(1, 0, 0));
}

// Every bias at the edges of a place, typed as an operator types it, on a
// report at 45-15.250N 122-35.123W: the entry takes exactly the values that
// read back as themselves from what it shows. A bias it refuses prompts once
// and leaves the bias in force, and tabbing on over both entries, untouched,
// changes no bias and no adjusted position.
TEST_F(Zeb3PageTest, BiasEntriesTakeOnlyWhatReadsBackAsTheSameValue) {
    const char* const kReport = "11 8C FA CF 2D 00 7B 7A 00";
    // West and south are negative, hence the sign of the longitude.
    const std::int32_t rawLatitude = Arc(45, 15, 250), rawLongitude = Arc(122, 35, 123, -1);
    const char* const kLongitudePrompt = "Please enter Longitude in the form ddd-mm-fffE or ddd-mmm-fffW";
    for (const CoordinateEdge& edge : kCoordinateEdges) {
        for (const int sign : {+1, -1}) {
            const std::string typed = edge.Typed(sign);
            SCOPED_TRACE(typed);
            const bool latitude = edge.kind == kEdgeLatitude;
            const int entry = latitude ? 1003 : 1004;
            const int adjusted = latitude ? 1025 : 1026;
            page.Decode(PayloadFrom(kReport));
            // One driver serves all cases and its messages add up; the counts below are for a
            // single case.
            driver->ClearMessages();
            driver->ReplaceText(entry, typed);
            driver->PressKey(Key::Tab);

            // A refused entry leaves the bias in force, which is 0 because each case ends by
            // setting its entry back to none.
            const std::int32_t bias = edge.EntryTakes(sign) ? edge.Value(sign) : 0;
            const std::string shown = edge.EntryTakes(sign) ? edge.Text(sign) : latitude ? "0-00.000N" : "0-00.000E";
            const std::string adjustedText =
                latitude ? LatitudeText(rawLatitude - bias) : LongitudeText(rawLongitude - bias);
            if (edge.EntryTakes(sign)) {
                EXPECT_THAT(driver->Messages(), ::testing::IsEmpty());
            } else {
                ASSERT_EQ(driver->Messages().size(), 1u);
                EXPECT_EQ(driver->Messages()[0].text, latitude ? kLatitudePrompt : kLongitudePrompt);
                EXPECT_EQ(driver->FocusedControl(), entry);
            }
            EXPECT_EQ(driver->Text(entry), shown);
            EXPECT_EQ(driver->Text(adjusted), adjustedText);

            // Over the untouched entries, out of the page's last one and back.
            driver->Focus(1003);
            for (int tab = 0; tab < 3; ++tab) driver->PressKey(Key::Tab);
            // Still the one prompt from the refused entry, so the tabbing itself must add none.
            EXPECT_EQ(driver->Messages().size(), edge.EntryTakes(sign) ? 0u : 1u);
            EXPECT_EQ(latitude ? page.Fields().m_biasLatitude : page.Fields().m_biasLongitude, bias);
            EXPECT_EQ(driver->Text(entry), shown);
            EXPECT_EQ(driver->Text(adjusted), adjustedText);

            // Back to no bias for the next case.
            driver->ReplaceText(entry, latitude ? "0N" : "0E");
            driver->PressKey(Key::Tab);
        }
    }
}

// A bias follows the decoder's rule: an invalid fix stays invalid, and a
// report without a position gets none, instead of raw minus bias.
TEST_F(Zeb3PageTest, LeavingABiasEditKeepsAnInvalidFixInvalid) {
    page.Decode(PayloadFrom(kInvalidPosition));
    driver->ReplaceText(1003, "1-00.000N");
    driver->PressKey(Key::Tab);
    driver->ReplaceText(1004, "0-30W");
    driver->PressKey(Key::Tab);  // out of the longitude bias
    EXPECT_EQ(driver->Text(1025), kInvalidLatitude);
    EXPECT_EQ(driver->Text(1026), kInvalidLongitude);
    EXPECT_THAT(driver->Messages(), ::testing::IsEmpty());
}

TEST_F(Zeb3PageTest, LeavingABiasEditGivesNoPositionToAReportWithoutOne) {
    page.Decode(PayloadFrom("14 34 12 70 2D 34 0E 04 3C"));  // a beacon
    // Kept from before the typing, as these texts must not move. Subtracting from the cleared zero
    // would turn the latitude into 1-00.000S.
    const std::string latitude = driver->Text(1025), longitude = driver->Text(1026);
    driver->ReplaceText(1003, "1-00.000N");
    driver->PressKey(Key::Tab);
    EXPECT_EQ(driver->Text(1025), latitude);
    EXPECT_EQ(driver->Text(1026), longitude);
    EXPECT_EQ(page.Fields().m_adjustedLatitude, 0);
}

// Latitude 100 degrees shows as 0 and longitude 200 degrees does not read
// back: neither may spoil the bias entry or the values behind them.
TEST_F(Zeb3PageTest, PositionsBeyondTheTextRangeNeitherPromptNorChange) {
    page.Decode(PayloadFrom("11 3C 7B DE 64 41 C8 C8 2A"));
    EXPECT_EQ(driver->Text(1012), "0-00.000N");
    EXPECT_EQ(driver->Text(1022), "200-15.456W");

    driver->ReplaceText(1003, "20-00.000N");
    driver->PressKey(Key::Tab);
    EXPECT_THAT(driver->Messages(), ::testing::IsEmpty());
    EXPECT_EQ(driver->Text(1025), "80-30.123N");
    EXPECT_EQ(page.Fields().m_rawLatitude, Arc(100, 30, 123));
    EXPECT_EQ(page.Fields().m_rawLongitude, Arc(200, 15, 456, -1));

    // Enter reads the page with 200-15.456W on show, and that text must not cause a prompt.
    driver->PressKey(Key::Enter);
    EXPECT_THAT(driver->Messages(), ::testing::IsEmpty());
    EXPECT_TRUE(page.IsWindowVisible());
}

TEST_F(Zeb3PageTest, EnteringABiasEditSelectsItsWholeText) {
    page.Decode(PayloadFrom(kPosition));
    driver->Focus(1003);
    // Nine is the length of 0-00.000N. With everything selected, the 2W typed below replaces the
    // old bias instead of being added to it.
    EXPECT_EQ(driver->Selection(1003), std::make_pair(0, 9));
    driver->PressKey(Key::Tab);
    EXPECT_EQ(driver->FocusedControl(), 1004);
    EXPECT_EQ(driver->Selection(1004), std::make_pair(0, 9));

    driver->TypeText(1004, "2W");
    driver->PressKey(Key::Tab);
    EXPECT_EQ(driver->Text(1004), "2-00.000W");
}

// The page lies inside the window's tab: Enter reads the bias as leaving the
// edit does, and the page stays on show.
TEST_F(Zeb3PageTest, EnterTakesTheBiasAndThePageStays) {
    page.Decode(PayloadFrom(kPosition));
    driver->ReplaceText(1003, "1-00.000N");
    driver->PressKey(Key::Enter);

    EXPECT_TRUE(page.IsWindowVisible());
    EXPECT_EQ(page.Fields().m_biasLatitude, Arc(1, 0, 0));
    EXPECT_EQ(driver->Text(1003), "1-00.000N");
    EXPECT_EQ(driver->Text(1025), "44-30.123N");
    EXPECT_EQ(driver->FocusedControl(), 1003);
}

// The entry lacks its hemisphere letter. Unlike leaving with Tab, which puts the old bias back,
// Enter keeps the five typed characters, all selected, ready to be corrected.
TEST_F(Zeb3PageTest, EnterWithUnreadableBiasPromptsAndKeepsThePage) {
    page.Decode(PayloadFrom(kPosition));
    driver->ReplaceText(1003, "45-30");
    driver->PressKey(Key::Enter);

    EXPECT_TRUE(page.IsWindowVisible());
    ASSERT_EQ(driver->Messages().size(), 1u);
    EXPECT_EQ(driver->Messages()[0].text, kLatitudePrompt);
    EXPECT_EQ(driver->FocusedControl(), 1003);
    EXPECT_EQ(driver->Selection(1003), std::make_pair(0, 5));
    EXPECT_EQ(page.Fields().m_biasLatitude, 0);
}

// Escape drops the typed text without reading it: the stored bias and the adjusted latitude stay
// as they were.
TEST_F(Zeb3PageTest, EscapePutsTheStoredBiasBackAndThePageStays) {
    page.Decode(PayloadFrom(kPosition));
    driver->ReplaceText(1003, "1-00.000N");
    driver->PressKey(Key::Escape);

    EXPECT_TRUE(page.IsWindowVisible());
    EXPECT_EQ(page.Fields().m_biasLatitude, 0);
    EXPECT_THAT(driver->Messages(), ::testing::IsEmpty());
    EXPECT_EQ(driver->Text(1003), "0-00.000N");
    EXPECT_EQ(driver->Text(1025), "45-30.123N");
}

TEST_F(Zeb3PageTest, TypedSequenceNumberThatIsNoIntegerPrompts) {
    // A beacon comes first because its group holds 1128, which is disabled on a fresh page.
    page.Decode(PayloadFrom("14 34 12 70 2D 34 0E 04 3C"));
    driver->ReplaceText(1128, "");
    driver->PressKey(Key::Enter);
    ASSERT_EQ(driver->Messages().size(), 1u);
    EXPECT_EQ(driver->Messages()[0].text, "Please enter an integer.");
    EXPECT_EQ(driver->FocusedControl(), 1128);
    EXPECT_TRUE(page.IsWindowVisible());
}

TEST_F(Zeb3PageTest, EveryEditAndCheckBoxIsNamedAfterItsLabel) {
    // This accepts the text of a label or frame of the same page; the lines below pin some
    // controls to their own label.
    ExpectNamedAfterTheirLabels(*driver, kZeb3DecodeTemplate);
    EXPECT_EQ(driver->AccessibleName(1045), "Battery Level");
    EXPECT_EQ(driver->AccessibleName(1012), "Raw Latitude");
    EXPECT_EQ(driver->AccessibleName(1004), "Bias Longitude");
    EXPECT_EQ(driver->AccessibleName(1021), "C&C Confirmation");
    EXPECT_EQ(driver->AccessibleName(3013), "Trigger 2");
    EXPECT_EQ(driver->AccessibleName(3003), "Tamper");
}

// Only the saving is checked; the pictures are for looking at. The two reports show the
// level-and-rate and the battery life arrangement in turn.
TEST_F(Zeb3PageTest, ScreenshotAfterACombinedReport) {
    page.Decode(PayloadFrom("9E 3C 7B DE AD 41 C8 7A 2A"));
    EXPECT_TRUE(driver->SaveScreenshot("zeb3_page.png"));
    page.Decode(PayloadFrom("10 00 00 03 FF FF F1 02 00"));
    EXPECT_TRUE(driver->SaveScreenshot("zeb3_page_battery_life.png"));
}

}  // namespace
