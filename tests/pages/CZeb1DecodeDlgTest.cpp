/*
 * Checks the ZEB-1 page by decoding nine-byte payloads and comparing the whole page with an
 * expected PageState. The message kind decides which groups of controls are enabled, and a table
 * of cases adds the texts and check marks in which each payload departs from its kind's defaults.
 * The same table drives one test per case on a new page and a sequence on a single page that looks
 * for leftovers. The remaining tests press keys, click check boxes and read accessible names.
 */
#include "pages/CZeb1DecodeDlg.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "res/PageTemplates.h"
#include "tests/decode/PayloadLiteral.h"
#include "tests/pages/PageHost.h"
#include "tests/pages/PageState.h"

namespace {

using Key = CDialogDriver::Key;

const char* const kInvalidLatitude = "  ** Invalid **      Lat";

// Each group is enabled or greyed as a whole. The position group serves two kinds of message, the
// status message and the user data message that carries a position.
const std::vector<int> kPositionGroup = {1098, 1093, 1094, 1060, 1061};
const std::vector<int> kStatusGroup = {1095, 1096, 1076, 1075, 3027, 1099, 1097, 1100, 1101, 1102, 3019,
                                       1067, 3023, 3020, 1068, 3024, 3021, 1069, 3025, 3022, 1070, 3026};
const std::vector<int> kUserDataGroup = {1107, 1077};
const std::vector<int> kSetupGroup = {1108, 1109, 1110, 3028, 3029, 3030, 3031, 1111, 1079, 1112, 1080, 1113,
                                      1081, 1114, 1082, 1115, 1120, 1121, 1122, 1123, 1116, 1085, 1086, 1087,
                                      1088, 1124, 1089, 1090, 1091, 1092, 1117, 1118, 1083, 1119, 1084};

// Every field's default, every control greyed.
PageState DefaultPage() {
    PageState page = TemplatePage(kZeb1DecodeTemplate);
    SetTexts(page, {{1060, "0-00.000N"}, {1061, "0-00.000E"}, {1076, "0"}, {1075, "0"}, {1067, "0"}, {1068, "0"},
                    {1069, "0"}, {1070, "0"}, {1080, "0"}, {1081, "0"}, {1082, "0"}, {1083, "0"}, {1084, "0"}});
    return page;
}

// The kind is the low two bits of the first byte: FC gives 0 (position and status), FD gives 1
// (position and user data), 02 gives 2 (user data only) and FF gives 3 (setup). Groups of the
// other kinds stay greyed with their default texts.
PageState Expected(int kind) {
    PageState page = DefaultPage();
    if (kind == 0 || kind == 1) SetEnabled(page, kPositionGroup, true);
    if (kind == 0) SetEnabled(page, kStatusGroup, true);
    if (kind == 1 || kind == 2) SetEnabled(page, kUserDataGroup, true);
    if (kind == 3) {
        SetEnabled(page, kSetupGroup, true);
        // In a setup message a zero code has a wording of its own, so these texts differ from the
        // defaults even when all bytes after the first are zero.
        SetTexts(page, {{1079, "Low"}, {1085, "Disabled"}, {1086, "Disabled"}, {1087, "Disabled"},
                        {1088, "Disabled"}, {1089, "Disable Fix"}, {1090, "Disable Fix"}, {1091, "Disable Fix"},
                        {1092, "Disable Fix"}});
    }
    return page;
}

// `texts` and `checked` list only what differs from Expected(kind); empty lists mean the kind's
// defaults stand. A value that decodes to its default is therefore still checked, though no case
// names it.
struct DecodeCase {
    const char* name;
    const char* payload;
    int kind;
    std::vector<std::pair<int, const char*>> texts;
    std::vector<int> checked;
};

// Coordinates are signed 24-bit fractions of 90 degrees of latitude or 180 of longitude, with
// 0x800000 as full scale, and minutes are cut, not rounded. 0x35B8E4 is 3520740, and 3520740 /
// 8388608 * 90 is 37 degrees 46.4065 minutes, shown as 37-46.406N. In user data with a position,
// the upper six bits of byte 0 come first: FD gives 3f, then 12 34. In the setup intervals FF
// shows as 1275, which is 255 * 5, while 2A shows as plain 42.
const DecodeCase kDecodeCases[] = {
    {"NineZeroBytes", "00 00 00 00 00 00 00 00 00", 0, {}, {}},
    {"AllAlarmsMissedAndThreeGpsFails", "FC 00 00 00 00 00 00 00 00", 0, {{1075, "3"}}, {3023, 3024, 3025, 3026}},
    {"ZoneZeroWith3DFix", "00 00 00 00 00 00 00 00 C0", 0, {}, {3027}},
    {"Zone63Without3DFix", "00 00 00 00 00 00 00 00 3F", 0, {{1076, "63"}}, {}},
    {"AllTriggeredAtLevel0", "00 00 00 00 00 00 00 55 00", 0, {}, {3019, 3020, 3021, 3022}},
    {"AllAtLevel1NoneTriggered", "00 00 00 00 00 00 00 AA 00", 0,
     {{1067, "1"}, {1068, "1"}, {1069, "1"}, {1070, "1"}}, {}},
    {"Coordinates35B8E4", "00 35 B8 E4 35 B8 E4 00 00", 0, {{1060, "37-46.406N"}, {1061, "75-32.813E"}}, {}},
    {"Coordinates000001", "00 00 00 01 00 00 01 00 00", 0, {{1061, "0-00.001E"}}, {}},
    {"Coordinates400000", "00 40 00 00 40 00 00 00 00", 0, {{1060, "45-00.000N"}, {1061, "90-00.000E"}}, {}},
    {"Coordinates7FFFFF", "00 7F FF FF 7F FF FF 00 00", 0, {{1060, kInvalidLatitude}, {1061, "179-59.998E"}}, {}},
    {"Coordinates800000", "00 80 00 00 80 00 00 00 00", 0, {{1061, "180-00.000E"}}, {}},
    {"Coordinates800001", "00 80 00 01 80 00 01 00 00", 0, {{1060, kInvalidLatitude}, {1061, "179-59.998W"}}, {}},
    {"CoordinatesC00000", "00 C0 00 00 C0 00 00 00 00", 0, {{1060, "45-00.000S"}, {1061, "90-00.000W"}}, {}},
    {"CoordinatesFFFFFF", "00 FF FF FF FF FF FF 00 00", 0, {{1061, "0-00.001W"}}, {}},
    {"UserDataWithPosition", "FD 40 00 00 40 00 00 12 34", 1,
     {{1077, "0x3f1234"}, {1060, "45-00.000N"}, {1061, "90-00.000E"}}, {}},
    {"UserDataLowFirstValue", "01 00 00 00 00 00 00 12 34", 1, {{1077, "0x001234"}}, {}},
    {"UserDataOnly", "02 01 23 45 67 89 AB CD EF", 2, {{1077, "0x000123456789abcdef"}}, {}},
    {"SetupFromByte0FF", "FF 00 00 00 00 00 00 00 00", 3, {}, {}},
    {"SetupEachAlarmItsOwn", "03 00 00 00 00 E4 1B 00 00", 3,
     {{1085, "Disabled"}, {1089, "Enable Fix"}, {1086, "Rising Edge"}, {1090, "Override @ 24 Hrs"},
      {1087, "Any Edge"}, {1091, "Override @ 12 Hrs"}, {1088, "Falling Edge"}, {1092, "Disable Fix"}},
     {}},
    {"SetupIntervalsNotCompared", "03 00 07 FF 01 00 00 2A 2B", 3,
     {{1080, "7"}, {1081, "1275"}, {1082, "5"}, {1083, "42"}, {1084, "43"}}, {}},
    {"SetupNoChannelLowPower", "03 70 00 00 00 00 00 00 00", 3, {}, {}},
    {"SetupAllChannelsHighPower", "03 8F 00 00 00 00 00 00 00", 3, {{1079, "High"}}, {3028, 3029, 3030, 3031}},
};

// The case's texts go on last because they may replace a wording set by the kind, such as
// "Disabled" for an alarm.
PageState ExpectedAfter(const DecodeCase& c) {
    PageState page = Expected(c.kind);
    SetTexts(page, c.texts);
    SetChecked(page, c.checked);
    return page;
}

using Zeb1PageTest = PageFixture<CZeb1DecodeDlg>;

TEST_F(Zeb1PageTest, BeforeTheFirstDecodeEveryControlIsGreyedWithItsDefault) {
    ExpectPage(ReadPage(*driver, kZeb1DecodeTemplate), DefaultPage());
}

// GoogleTest finds this through the namespace of DecodeCase and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds the parameter to the ordinary page fixture, so every case starts on a newly made page.
class Zeb1DecodeTest : public PageFixture<CZeb1DecodeDlg>, public ::testing::WithParamInterface<DecodeCase> {};

TEST_P(Zeb1DecodeTest, ShowsTheWholePage) {
    const DecodeCase& c = GetParam();
    EXPECT_TRUE(page.Decode(PayloadFrom(c.payload)));
    ExpectPage(ReadPage(*driver, kZeb1DecodeTemplate), ExpectedAfter(c));
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Examples, Zeb1DecodeTest, ::testing::ValuesIn(kDecodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Zeb1PageTest, EachDecodeLeavesNoTraceOfTheOneBefore) {
    // The second round makes the first case follow the last one, a setup message. Stale text,
    // check marks or enabled groups from the previous kind would show in the full comparison.
    for (int round = 0; round < 2; ++round) {
        for (const DecodeCase& c : kDecodeCases) {
            SCOPED_TRACE(c.name);
            page.Decode(PayloadFrom(c.payload));
            ExpectPage(ReadPage(*driver, kZeb1DecodeTemplate), ExpectedAfter(c));
        }
    }
}

TEST_F(Zeb1PageTest, ClickedCheckBoxesKeepTheirDecodedState) {
    // The first payload sets status boxes and the second sets channels: 85 has the low bits 0101,
    // so two of the four channels are checked and two are not. Boxes are thus clicked in both
    // states.
    for (const char* payload : {"FC 00 00 00 00 00 00 55 C0", "03 85 00 00 00 00 00 00 00"}) {
        SCOPED_TRACE(payload);
        page.Decode(PayloadFrom(payload));
        // The page is its own reference here: the test asks only that clicks change nothing,
        // whatever was decoded.
        const PageState decoded = ReadPage(*driver, kZeb1DecodeTemplate);
        for (const ControlTemplate& control : kZeb1DecodeTemplate.controls)
            if (control.kind == ControlKind::CheckBox) driver->Click(control.id);
        ExpectPage(ReadPage(*driver, kZeb1DecodeTemplate), decoded);
    }
}

// A page inside the window's tab is never ended by the keys.
TEST_F(Zeb1PageTest, EnterAndEscapeLeaveThePageOnShow) {
    for (const Key key : {Key::Enter, Key::Escape}) {
        // Each key starts from a visible, freshly decoded page, so one round cannot affect the
        // next.
        page.ShowWindow(SW_SHOW);
        page.Decode(PayloadFrom("00 35 B8 E4 35 B8 E4 00 00"));
        driver->Focus(1060);
        driver->PressKey(key);
        EXPECT_TRUE(page.IsWindowVisible());
        EXPECT_THAT(driver->Messages(), ::testing::IsEmpty());
        EXPECT_EQ(driver->Text(1060), "37-46.406N");
    }
}

// 90 degrees of latitude shows as 0 and 180 degrees of longitude does not
// read back: Enter must neither prompt for them nor replace them.
TEST_F(Zeb1PageTest, EnterLeavesValuesBeyondTheTextRangeAlone) {
    // 0x800000 is full scale for both coordinates, hence exactly 90 and 180 degrees.
    page.Decode(PayloadFrom("00 80 00 00 80 00 00 00 00"));
    driver->Focus(1061);
    driver->PressKey(Key::Enter);
    EXPECT_THAT(driver->Messages(), ::testing::IsEmpty());
    EXPECT_TRUE(page.IsWindowVisible());
    // The stored fields are compared because the text cannot tell: a latitude of 90 degrees shows
    // the same as zero.
    EXPECT_EQ(page.Fields().m_latitude, Arc(90, 0, 0));
    EXPECT_EQ(page.Fields().m_longitude, Arc(180, 0, 0));
}

TEST_F(Zeb1PageTest, EveryEditAndCheckBoxIsNamedAfterItsLabel) {
    ExpectNamedAfterTheirLabels(*driver, kZeb1DecodeTemplate);
    // A few names are also spelled out, since controls repeated for each alarm or channel need the
    // number or letter in their name to be told apart.
    EXPECT_EQ(driver->AccessibleName(1068), "Alarm 2 Level");
    EXPECT_EQ(driver->AccessibleName(3021), "Alarm 3 Triggered");
    EXPECT_EQ(driver->AccessibleName(3030), "RF Channel C");
    EXPECT_EQ(driver->AccessibleName(1091), "Alarm 3 Mode");
    EXPECT_EQ(driver->AccessibleName(3027), "3D Fix");
}

TEST_F(Zeb1PageTest, ScreenshotAfterASetupMessage) {
    // Two pictures of one page, first as a setup message and then as a status message, since each
    // enables different groups.
    page.Decode(PayloadFrom("03 8B 07 0C 3C E4 1B 05 02"));
    EXPECT_TRUE(driver->SaveScreenshot("zeb1_page.png"));
    page.Decode(PayloadFrom("FC 35 B8 E4 35 B8 E4 96 C5"));
    EXPECT_TRUE(driver->SaveScreenshot("zeb1_page_status.png"));
}

}  // namespace
