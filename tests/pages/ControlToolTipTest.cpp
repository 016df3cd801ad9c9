// The tooltips of the result pages: each decoded control names the payload
// bits its value was read from, with their raw values, for the message shown.
#include <gmock/gmock.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "pages/CBganStatusDlg.h"
#include "pages/CZeb1DecodeDlg.h"
#include "pages/CZeb3DecodeDlg.h"
#include "res/BganStatusIds.h"
#include "res/PageTemplates.h"
#include "res/Zeb1DecodeIds.h"
#include "res/Zeb3DecodeIds.h"
#include "tests/decode/PayloadLiteral.h"
#include "tests/pages/PageHost.h"

namespace {

using ::testing::IsEmpty;

// The numbers of the controls that have a tooltip now.
std::set<int> ControlsWithToolTips(const CDialog& page, const DialogTemplate& dialogTemplate) {
    // An empty text means that a control has no tooltip. Labels are asked as well, so one that
    // gained a tooltip would show up as an extra number.
    std::set<int> described;
    for (const ControlTemplate& control : dialogTemplate.controls)
        if (!page.GetControlToolTip(control.id).empty()) described.insert(control.id);
    return described;
}

// Every line of every tooltip names a run of one byte and the value those
// bits hold in `payload`, worked out here from the payload itself.
void ExpectValuesReadFrom(const Payload& payload, const CDialog& page, const DialogTemplate& dialogTemplate) {
    // Captures the byte, the first bit, an optional last bit, and the value either as two hex
    // digits or as a single 0 or 1. Bytes run from 0 to 8, the nine of a payload, and bit 0 is the
    // lowest.
    static const std::regex kRun(R"(Byte ([0-8]), bits? ([0-7])(?:-([0-7]))?: (?:0x([0-9A-F]{2})|([01])))");
    for (const ControlTemplate& control : dialogTemplate.controls) {
        const std::string toolTip = page.GetControlToolTip(control.id);
        if (toolTip.empty()) continue;
        // A tooltip on a disabled or hidden control would describe a value that is not on show.
        EXPECT_TRUE(page.IsControlEnabled(control.id) && page.IsControlVisible(control.id)) << control.id;
        std::size_t start = 0;
        // The last line ends at the end of the text, which puts start one past the size and stops
        // the loop. A text ending in a newline would leave an empty last line, which fails the
        // match below.
        while (start <= toolTip.size()) {
            const std::size_t end = std::min(toolTip.find('\n', start), toolTip.size());
            const std::string line = toolTip.substr(start, end - start);
            std::smatch run;
            // A failed match leaves the function here, so the captures below are read only from a
            // line that matched.
            ASSERT_TRUE(std::regex_match(line, run, kRun)) << control.id << ": " << line;
            const unsigned byte = payload[std::stoul(run[1])];
            const int first = std::stoi(run[2]);
            const int last = run[3].matched ? std::stoi(run[3]) : first;
            // Moves the run down to bit 0 and masks its width. For bits 0-5 of DE the mask is 3F
            // and the result 1E; a single bit has last equal to first and the mask 1.
            const unsigned bits = (byte >> first) & ((1u << (last - first + 1)) - 1u);
            // Base 16 serves both forms, since 0 and 1 read the same in it.
            const unsigned shown = std::stoul(run[4].matched ? run[4].str() : run[5].str(), nullptr, 16);
            EXPECT_EQ(shown, bits) << control.id << ": " << line;
            start = end + 1;
        }
    }
}

struct ToolTipCase {
    const char* name;
    const char* payload;
    std::set<int> described;  // exactly the controls that get a tooltip
};

void PrintTo(const ToolTipCase& c, std::ostream* os) {
    *os << c.name;
}

// The adjusted position is listed with the raw one, because it is computed from the same payload
// bits.
const std::set<int> kPositionControls = {
    IDC_RAW_LATITUDE, IDC_RAW_LONGITUDE, IDC_ADJUSTED_LATITUDE, IDC_ADJUSTED_LONGITUDE, IDC_VALID,
    IDC_ANTENNA_LOST, IDC_PREV_SUPPRESSED, IDC_POSITION_SCHEDULED, IDC_MOTION_DETECTED, IDC_TRIGGER1,
    IDC_TRIGGER2, IDC_TRIGGER3, IDC_TRIGGER4, IDC_SATELLITE_COUNT};

// A flag is described whether it is set or not, so the BIT reports below list all eight even where
// no box is checked.
const std::set<int> kBitFlags = {IDC_TAMPER,     IDC_POWER_ON,  IDC_BIT_SCHEDULED, IDC_COMMANDED,
                                 IDC_POWER_FAULT, IDC_GPS_FAULT, IDC_MODEM_FAULT,  IDC_MOTE_FAULT};

// The first set is taken by value, so the shared constants passed in stay as they are.
std::set<int> Union(std::set<int> a, const std::set<int>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// A combined report carries four of the BIT flags, the battery level and
// rate, and every position value but the satellite count and three triggers.
const std::set<int> kCombinedControls = {
    IDC_BIT_SCHEDULED, IDC_GPS_FAULT,      IDC_POWER_FAULT,      IDC_TAMPER,
    IDC_BATTERY_LEVEL, IDC_DISCHARGE_RATE, IDC_RAW_LATITUDE,     IDC_RAW_LONGITUDE,
    IDC_ADJUSTED_LATITUDE, IDC_ADJUSTED_LONGITUDE, IDC_VALID,    IDC_ANTENNA_LOST,
    IDC_PREV_SUPPRESSED, IDC_POSITION_SCHEDULED, IDC_MOTION_DETECTED, IDC_TRIGGER1};

// The sets are copied into the cases when this array is initialized, so their constants have to be
// defined above it. BitTransmitCount and BitBatteryLife leave out the battery level: its edit is
// written but hidden in those arrangements.
const ToolTipCase kZeb3Cases[] = {
    {"Position", "11 3C 7B DE 2D 41 C8 7A 2A", kPositionControls},
    {"BitLevelAndRate", "10 A0 C5 00 00 00 00 00 00", Union(kBitFlags, {IDC_BATTERY_LEVEL, IDC_DISCHARGE_RATE})},
    {"BitTransmitCount", "10 1F 00 00 01 02 00 00 00", Union(kBitFlags, {IDC_TRANSMIT_COUNT})},
    {"BitBatteryLife", "10 00 00 03 FF FF 0F FF 00", Union(kBitFlags, {IDC_BATTERY_LIFE})},
    {"CcConfirmation", "12 03 12 34 56 78 9A BC DE", {IDC_CC_CONFIRMATION, IDC_REJECTED}},
    {"Beacon", "14 34 12 70 2D 34 0E 04 3C", {IDC_DATE_TIME, IDC_SEQUENCE_NUMBER}},
    {"Combined", "05 3C 7B DE 2D 41 C8 7A 2A", kCombinedControls},
    {"NoReport", "0F FF FF FF FF FF FF FF FF", {}},
};

class Zeb3ToolTipTest : public PageFixture<CZeb3DecodeDlg>, public ::testing::WithParamInterface<ToolTipCase> {};

TEST_P(Zeb3ToolTipTest, EachDecodedControlNamesItsBits) {
    const Payload payload = PayloadFrom(GetParam().payload);
    // The earlier report describes the BIT flags, the battery level and the rate. If a decode did
    // not drop old tooltips, these would appear as extra numbers in most cases below.
    page.Decode(PayloadFrom("10 A0 C5 00 00 00 00 00 00"));  // tooltips of another kind first
    page.Decode(payload);
    // The sets have to be equal, so a missing tooltip fails as well as a surplus one. The check
    // after it covers the contents.
    EXPECT_EQ(ControlsWithToolTips(page, kZeb3DecodeTemplate), GetParam().described);
    ExpectValuesReadFrom(payload, page, kZeb3DecodeTemplate);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Zeb3ToolTipTest, ::testing::ValuesIn(kZeb3Cases),
                         [](const auto& info) { return std::string(info.param.name); });

using Zeb3PageToolTips = PageFixture<CZeb3DecodeDlg>;

// The cleared values that a new page shows come from no payload, so they have no bits to name.
TEST_F(Zeb3PageToolTips, NoneBeforeAnythingIsDecoded) {
    EXPECT_THAT(ControlsWithToolTips(page, kZeb3DecodeTemplate), IsEmpty());
}

// 45-30.123N: sign, degrees, minutes, then the thousandths' two runs.
TEST_F(Zeb3PageToolTips, MultiRunValuesListEveryRun) {
    page.Decode(PayloadFrom("11 3C 7B DE 2D 41 C8 7A 2A"));
    // A single bit is written as 0 or 1, without the 0x of longer runs.
    EXPECT_EQ(page.GetControlToolTip(IDC_VALID), "Byte 3, bit 7: 1");
    const std::string latitude = page.GetControlToolTip(IDC_RAW_LATITUDE);
    // 0x2D is 45 degrees and 0x1E is 30 minutes. The thousandths join two high bits from byte 1
    // with byte 2: 0x00 and 0x7B make 123. The order of the lines is not checked here.
    for (const char* run : {"Byte 8, bit 0: 0", "Byte 4, bits 0-6: 0x2D", "Byte 3, bits 0-5: 0x1E",
                            "Byte 1, bits 0-1: 0x00", "Byte 2, bits 0-7: 0x7B"})
        EXPECT_NE(latitude.find(run), std::string::npos) << run << " in\n" << latitude;
    // An adjusted position is shown only for a valid fix.
    EXPECT_EQ(page.GetControlToolTip(IDC_ADJUSTED_LATITUDE), "Byte 3, bit 7: 1\n" + latitude);
}

// Every control of the ZEB-1 page shows a value of the message's kind.
const std::set<int> kZeb1Position = {IDC_ZEB1_LATITUDE, IDC_ZEB1_LONGITUDE};
// Relies on the control numbers of a row being consecutive: four from IDC_ALARM1_LEVEL are that
// number and the next three. Renumbering a row in the resource header would break the sets built
// from it.
std::set<int> Range(int first, int count) {
    std::set<int> ids;
    for (int id = first; id < first + count; ++id) ids.insert(id);
    return ids;
}
// Three rows of four alarm controls and three single ones, 15 in all.
const std::set<int> kZeb1Status = Union(
    Union(Union(Range(IDC_ALARM1_TRIGGERED, 4), Range(IDC_ALARM1_LEVEL, 4)), Range(IDC_ALARM1_MISSED, 4)),
    {IDC_GEO_FENCE_ZONE, IDC_GPS_FAIL_COUNT, IDC_FIX_3D});
// Three rows of four and six single controls, 18 in all.
const std::set<int> kZeb1Setup = Union(
    Union(Union(Range(IDC_RF_CHANNEL_A, 4), Range(IDC_ALARM1_CONDITION, 4)), Range(IDC_ALARM1_MODE, 4)),
    {IDC_TRANSMIT_POWER, IDC_ZEB1_TRANSMIT_COUNT, IDC_MIN_INTERVAL, IDC_MAX_INTERVAL, IDC_GEO_FENCE_ZONES,
     IDC_RAS_ZONES});

// The first bytes 00, FD, 02 and 03 end in the bit pairs 00, 01, 10 and 11, a different one for
// each case.
const ToolTipCase kZeb1Cases[] = {
    {"PositionAndStatus", "00 35 B8 E4 35 B8 E4 55 C0", Union(kZeb1Position, kZeb1Status)},
    {"UserDataWithPosition", "FD 40 00 00 40 00 00 12 34", Union(kZeb1Position, {IDC_USER_DATA})},
    {"UserDataOnly", "02 01 23 45 67 89 AB CD EF", {IDC_USER_DATA}},
    {"Setup", "03 00 07 FF 01 E4 1B 2A 2B", kZeb1Setup},
};

class Zeb1ToolTipTest : public PageFixture<CZeb1DecodeDlg>, public ::testing::WithParamInterface<ToolTipCase> {};

TEST_P(Zeb1ToolTipTest, EachDecodedControlNamesItsBits) {
    const Payload payload = PayloadFrom(GetParam().payload);
    // A setup message goes first, so its tooltips would show up as extra numbers in the other
    // three cases. In the Setup case byte 1 changes from 8F to 00, so stale values would fail the
    // check of the contents.
    page.Decode(PayloadFrom("03 8F 00 00 00 00 00 00 00"));
    page.Decode(payload);
    EXPECT_EQ(ControlsWithToolTips(page, kZeb1DecodeTemplate), GetParam().described);
    ExpectValuesReadFrom(payload, page, kZeb1DecodeTemplate);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Zeb1ToolTipTest, ::testing::ValuesIn(kZeb1Cases),
                         [](const auto& info) { return std::string(info.param.name); });

using BganPageToolTips = PageFixture<CBganStatusDlg>;

// Both halves run on one page, so the status message has to add its tooltips after a payload that
// produced none.
TEST_F(BganPageToolTips, EveryControlOfAStatusMessageAndNoneOfAnythingElse) {
    page.Decode(PayloadFrom("0F 00 00 00 00 00 00 00 00"));
    EXPECT_THAT(ControlsWithToolTips(page, kBganStatusTemplate), IsEmpty());

    const Payload status = PayloadFrom("2E 2C 7D AB 20 B8 93 05 8C");
    page.Decode(status);
    // The expected set is built from the template, so an edit or check box added to the page later
    // has to get a tooltip too.
    std::set<int> all;
    for (const ControlTemplate& control : kBganStatusTemplate.controls)
        if (control.kind == ControlKind::Edit || control.kind == ControlKind::CheckBox) all.insert(control.id);
    EXPECT_EQ(ControlsWithToolTips(page, kBganStatusTemplate), all);
    ExpectValuesReadFrom(status, page, kBganStatusTemplate);
}

}  // namespace
