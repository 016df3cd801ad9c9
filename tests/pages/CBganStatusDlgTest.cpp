/*
 * Checks the BGAN status page by decoding nine-byte payloads and comparing every templated control
 * with an expected PageState. The expected pages are built in layers: the template, then the zero
 * texts, then the values and check marks of one example. The fixture supplies the page and the
 * driver that reads, clicks and presses keys on it. Further tests cover rejected message types,
 * user input that must change nothing, and accessible names.
 */
#include "pages/CBganStatusDlg.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "res/PageTemplates.h"
#include "tests/decode/PayloadLiteral.h"
#include "tests/pages/PageHost.h"
#include "tests/pages/PageState.h"

namespace {

using Key = CDialogDriver::Key;

// The numbers of ExampleStatusPage can be read off these bytes: 300 is 0x12C, the top three bits
// of 2E followed by 2C; 800 is 0x320, the low three bits of AB followed by 20; 7D is 125 tenths,
// shown as 12.5.
const char* const kStatus = "2E 2C 7D AB 20 B8 93 05 8C";

PageState ZeroPage() {
    PageState page = TemplatePage(kBganStatusTemplate);
    SetTexts(page, {{1149, "0"}, {1148, "0"}, {1147, "0"}, {1150, "0"}, {1151, "0.0"}, {1152, "0"}, {1153, "0"}});
    return page;
}

const std::vector<int> kEveryCheckBox = {1134, 1135, 1136, 1145, 1146, 1154, 1137,
                                         1138, 1139, 1140, 1141, 1142, 1143, 1144};

PageState ExampleStatusPage() {
    PageState page = ZeroPage();
    SetTexts(page, {{1149, "300"}, {1148, "800"}, {1147, "2"}, {1150, "56"}, {1151, "12.5"}, {1152, "5"},
                    {1153, "12"}});
    SetChecked(page, std::vector<int>{1134, 1136, 1154, 1146, 1137, 1140, 1143, 1144});
    return page;
}

// Each number is at its largest: 2047 fills 11 bits, 127 fills 7, 3 fills 2, and 25.5 is 255
// tenths in 8. Those 53 bits, the 14 check boxes and the 5 type bits make up the 72 bits of the
// payload.
PageState AllSetPage() {
    PageState page = ZeroPage();
    SetTexts(page, {{1149, "2047"}, {1148, "2047"}, {1147, "3"}, {1150, "127"}, {1151, "25.5"}, {1152, "127"},
                    {1153, "127"}});
    SetChecked(page, kEveryCheckBox);
    return page;
}

using BganPageTest = PageFixture<CBganStatusDlg>;

TEST_F(BganPageTest, ACreatedPageShowsZeros) {
    ExpectPage(ReadPage(*driver, kBganStatusTemplate), ZeroPage());
}

TEST_F(BganPageTest, ShowsTheWholePageOfEachExample) {
    const struct {
        const char* payload;
        PageState expected;
    } cases[] = {
        {kStatus, ExampleStatusPage()},
        {"0E 00 00 00 00 00 00 00 00", ZeroPage()},
        {"EE FF FF FF FF FF FF FF FF", AllSetPage()},
    };
    // One page takes the cases in turn, so the zero payload also proves that the example's values
    // and check marks are cleared.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payload);
        EXPECT_TRUE(page.Decode(PayloadFrom(c.payload)));
        ExpectPage(ReadPage(*driver, kBganStatusTemplate), c.expected);
    }
}

TEST_F(BganPageTest, OnlyType14IsAStatusMessageAndOthersLeaveThePage) {
    // The type is the low five bits of the first byte, 01110 in each of these; the upper three
    // bits vary freely. Below, 0F and 4F give 15, 1E gives 30 and 11 gives 17.
    for (const char* byte0 : {"0E", "2E", "4E", "6E", "8E", "AE", "CE", "EE"}) {
        SCOPED_TRACE(byte0);
        EXPECT_TRUE(page.Decode(PayloadFrom(std::string(byte0) + " 2C 7D AB 20 B8 93 05 8C")));
    }
    // Sets a known page again, as the loop ended on EE. The rejected payloads are filled with FF
    // so that any field they leaked into would show.
    page.Decode(PayloadFrom(kStatus));
    for (const char* byte0 : {"0F", "1E", "4F", "11"}) {
        SCOPED_TRACE(byte0);
        EXPECT_FALSE(page.Decode(PayloadFrom(std::string(byte0) + " FF FF FF FF FF FF FF FF")));
        ExpectPage(ReadPage(*driver, kBganStatusTemplate), ExampleStatusPage());
    }
}

TEST_F(BganPageTest, ClickedCheckBoxesKeepTheirDecodedState) {
    page.Decode(PayloadFrom(kStatus));
    // Each box is clicked once, so one that toggled on a click would end up in the wrong state.
    for (int id : kEveryCheckBox) driver->Click(id);
    ExpectPage(ReadPage(*driver, kBganStatusTemplate), ExampleStatusPage());
}

// A page inside the window's tab is never ended by the keys.
TEST_F(BganPageTest, EnterAndEscapeLeaveThePageOnShow) {
    for (const Key key : {Key::Enter, Key::Escape}) {
        // Shown and decoded anew for each key, so the Escape round does not depend on what Enter
        // did.
        page.ShowWindow(SW_SHOW);
        page.Decode(PayloadFrom(kStatus));
        driver->Focus(1151);
        driver->PressKey(key);
        EXPECT_TRUE(page.IsWindowVisible());
        EXPECT_THAT(driver->Messages(), ::testing::IsEmpty());
        EXPECT_EQ(page.Fields().m_voltage, 12.5);
    }
}

TEST_F(BganPageTest, EveryEditAndCheckBoxIsNamedAfterItsLabel) {
    ExpectNamedAfterTheirLabels(*driver, kBganStatusTemplate);
    EXPECT_EQ(driver->AccessibleName(1142), "Channel 3 Second Bit");
    EXPECT_EQ(driver->AccessibleName(1151), "Voltage");
    EXPECT_EQ(driver->AccessibleName(1154), "Motion");
}

TEST_F(BganPageTest, ScreenshotAfterAStatusMessage) {
    // Only the saving of the picture is checked, not its contents.
    page.Decode(PayloadFrom(kStatus));
    EXPECT_TRUE(driver->SaveScreenshot("bgan_page.png"));
}

}  // namespace
