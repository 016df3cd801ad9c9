/*
 * Runs the latitude and longitude exchange routines inside a dialog, both ways: UpdateData(false)
 * writes a field into its edit as text, and UpdateData(true) reads the edit back into the field.
 * The fixture binds one coordinate to the first edit and a plain number to the second, so a test
 * can tell whether the exchange went on past a refused coordinate. Its axis picks the routine and
 * must be set before the exchange runs.
 */
#include "geo/exchange/CoordinateExchange.h"

#include <gmock/gmock.h>

#include <memory>

#include "framework/testing/CDialogDriver.h"
#include "framework/DataExchangeRoutines.h"
#include "geo/CLatitude.h"
#include "geo/CLongitude.h"
#include "tests/geo/CoordinateEdges.h"
#include "tests/geo/ExchangeTestDialog.h"

namespace {

// Gives thousandths of a minute: 45, 15, 250 becomes (45 * 60 + 15) * 1000 + 250 = 2715250. The
// parts are magnitudes, so a south or west value negates the whole result.
constexpr std::int32_t Value(int degrees, int minutes, int thousandths) {
    return (degrees * 60 + minutes) * 1000 + thousandths;
}

// Compared with the whole message text, so a change to the wording of a prompt has to be made here
// too.
const char* const kLatitudePrompt = "Please enter Latitude in the form dd-mm-fffN or dd-mmm-fffS";
const char* const kLongitudePrompt = "Please enter Longitude in the form ddd-mm-fffE or ddd-mmm-fffW";

enum class Axis { Latitude, Longitude };

class CoordinateExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        CDialogDriver::EnsureHeadlessApplication();
        // Looks at axis and field anew on each exchange, so a test can switch them between rows
        // and keep the same dialog.
        dialog.m_exchange = [this](CDataExchange* pDX) {
            if (axis == Axis::Latitude) DDX_Latitude(pDX, IDC_FIRST_EDIT, field);
            else DDX_Longitude(pDX, IDC_FIRST_EDIT, field);
            DDX_Text(pDX, IDC_SECOND_EDIT, after);
        };
        ASSERT_TRUE(dialog.Create());
        dialog.ShowWindow(SW_SHOW);
        driver = std::make_unique<CDialogDriver>(dialog);
    }

    Axis axis = Axis::Latitude;
    std::int32_t field = 0;
    std::int32_t after = 0;
    CExchangeTestDlg dialog;
    std::unique_ptr<CDialogDriver> driver;
};

struct LoadCase {
    Axis axis;
    std::int32_t field;
    const char* shown;
};

TEST_F(CoordinateExchangeTest, LoadShowsTheTextForm) {
    // 5399999 is 89-59.999 and shows as invalid with either sign; 5400000 is 90 degrees and shows
    // as zero. INT32_MIN has no positive counterpart, so it covers the value whose negation would
    // overflow. A longitude keeps its digits past 180 degrees.
    const LoadCase cases[] = {
        {Axis::Latitude, Value(45, 15, 250), "45-15.250N"},
        {Axis::Latitude, 5399999, "  ** Invalid **      Lat"},
        {Axis::Latitude, -5399999, "  ** Invalid **      Lat"},
        {Axis::Latitude, 5400000, "0-00.000N"},
        {Axis::Latitude, -5400000, "0-00.000N"},
        {Axis::Latitude, INT32_MIN, "0-00.000N"},
        {Axis::Longitude, -Value(122, 35, 123), "122-35.123W"},
        {Axis::Longitude, Value(200, 0, 0), "200-00.000E"},
        {Axis::Longitude, 0, "0-00.000E"},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.shown);
        axis = c.axis;
        field = c.field;
        ASSERT_TRUE(dialog.UpdateData(false));
        EXPECT_EQ(driver->Text(IDC_FIRST_EDIT), c.shown);
        // Loading leaves the field alone even where the text stands for another value, as
        // 0-00.000N does for 5400000.
        EXPECT_EQ(field, c.field);
    }
}

struct SaveCase {
    Axis axis;
    const char* typed;
    std::int32_t field;
};

TEST_F(CoordinateExchangeTest, SaveReadsTypedText) {
    // A short fraction is filled on the right, so .25 means 250 thousandths, and it may be left
    // out, as in 45-30S. The other axis's letter still gives the sign: E and N both read as
    // positive.
    const SaveCase cases[] = {
        {Axis::Latitude, "45-15.25n", Value(45, 15, 250)},
        {Axis::Latitude, "  ** Invalid **      Lat", 5399999},
        {Axis::Latitude, "10-00.000E", Value(10, 0, 0)},
        {Axis::Latitude, "45-30S", -Value(45, 30, 0)},
        {Axis::Longitude, "122 35 123W", -Value(122, 35, 123)},
        {Axis::Longitude, "45-15.250N", Value(45, 15, 250)},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.typed);
        axis = c.axis;
        // No row expects 1, so a save that left the field untouched would show.
        field = 1;
        driver->ReplaceText(IDC_FIRST_EDIT, c.typed);
        EXPECT_TRUE(dialog.UpdateData(true));
        EXPECT_EQ(field, c.field);
    }
    // The loop does not clear the messages, so this one check covers all the rows.
    EXPECT_THAT(driver->Messages(), ::testing::IsEmpty());
}

TEST_F(CoordinateExchangeTest, UnreadableTextPromptsAndFails) {
    const struct {
        Axis axis;
        const char* typed;
        const char* prompt;
    } cases[] = {
        {Axis::Latitude, "45-30", kLatitudePrompt},
        {Axis::Latitude, "", kLatitudePrompt},
        {Axis::Latitude, "90-00.000N", kLatitudePrompt},
        // A longitude's letter is taken, but not a value no latitude edit can show.
        {Axis::Latitude, "179-59.998W", kLatitudePrompt},
        {Axis::Latitude, "90-00.000E", kLatitudePrompt},
        {Axis::Longitude, "180-00.000E", kLongitudePrompt},
        {Axis::Longitude, "abc", kLongitudePrompt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        axis = c.axis;
        field = 1234;
        after = 0;
        driver->ReplaceText(IDC_FIRST_EDIT, c.typed);
        // A number that reads well: if after is still 0, the exchange stopped at the first edit
        // and never reached this one.
        driver->ReplaceText(IDC_SECOND_EDIT, "77");
        driver->ClearMessages();

        EXPECT_FALSE(dialog.UpdateData(true));
        // Lets pending events run before the message, focus and selection are looked at.
        driver->ProcessEvents();

        ASSERT_EQ(driver->Messages().size(), 1u);
        EXPECT_EQ(driver->Messages()[0].text, c.prompt);
        EXPECT_EQ(field, 1234);
        EXPECT_EQ(after, 0);
        EXPECT_EQ(driver->FocusedControl(), IDC_FIRST_EDIT);
        // The whole refused text is selected, ready to be typed over: "45-30" gives 0 to 5, and
        // the empty text 0 to 0.
        EXPECT_EQ(driver->Selection(IDC_FIRST_EDIT),
                  (std::pair<int, int>{0, static_cast<int>(std::string(c.typed).size())}));
    }
}

// Every value at the edges of a place, typed into the edit of its kind: the
// edit takes exactly the values whose shown text reads back as themselves,
// so that reading what it shows never changes the field.
TEST_F(CoordinateExchangeTest, TakesOnlyValuesThatReadBackFromWhatItShows) {
    for (const CoordinateEdge& edge : kCoordinateEdges) {
        for (const int sign : {+1, -1}) {
            const std::string typed = edge.Typed(sign);
            SCOPED_TRACE(typed);
            axis = edge.kind == kEdgeLatitude ? Axis::Latitude : Axis::Longitude;
            field = 1234;
            driver->ReplaceText(IDC_FIRST_EDIT, typed);
            driver->ClearMessages();
            // A refused value must prompt once and keep the old field; there is then nothing to
            // show and read back.
            if (!edge.EntryTakes(sign)) {
                EXPECT_FALSE(dialog.UpdateData(true));
                driver->ProcessEvents();
                ASSERT_EQ(driver->Messages().size(), 1u);
                EXPECT_EQ(driver->Messages()[0].text, axis == Axis::Latitude ? kLatitudePrompt : kLongitudePrompt);
                EXPECT_EQ(field, 1234);
                continue;
            }
            EXPECT_TRUE(dialog.UpdateData(true));
            EXPECT_EQ(field, edge.Value(sign));
            // Replaces the typed text with the shown one, so the next save reads the edit's own
            // output. After 89-59.999N the edit holds the invalid-position text, which must still
            // read as 5399999. A typed 0-00.000S comes back as 0-00.000N, both being 0.
            ASSERT_TRUE(dialog.UpdateData(false));
            EXPECT_EQ(driver->Text(IDC_FIRST_EDIT), edge.Text(sign));
            EXPECT_TRUE(dialog.UpdateData(true));
            EXPECT_EQ(field, edge.Value(sign));
            EXPECT_THAT(driver->Messages(), ::testing::IsEmpty());
        }
    }
}

TEST_F(CoordinateExchangeTest, ALongitudeOf180DegreesShowsButDoesNotReadBack) {
    axis = Axis::Longitude;
    field = Value(200, 0, 0);
    ASSERT_TRUE(dialog.UpdateData(false));
    // Saves the edit just as the load filled it, with nothing typed in between.
    EXPECT_FALSE(dialog.UpdateData(true));
    ASSERT_EQ(driver->Messages().size(), 1u);
    EXPECT_EQ(driver->Messages()[0].text, kLongitudePrompt);
}

TEST_F(CoordinateExchangeTest, ObjectFormsSetTheObjectOnlyOnSuccess) {
    CLatitude latitude(Value(1, 0, 0));
    CLongitude longitude(-Value(2, 0, 0));
    // Takes the place of the fixture's exchange, so axis and field play no part here. It refers to
    // locals that are gone before the dialog is, so no exchange may run once the test body ends.
    dialog.m_exchange = [&](CDataExchange* pDX) {
        DDX_Latitude(pDX, IDC_FIRST_EDIT, latitude);
        DDX_Longitude(pDX, IDC_SECOND_EDIT, longitude);
    };
    ASSERT_TRUE(dialog.UpdateData(false));
    EXPECT_EQ(driver->Text(IDC_FIRST_EDIT), "1-00.000N");
    EXPECT_EQ(driver->Text(IDC_SECOND_EDIT), "2-00.000W");

    driver->ReplaceText(IDC_FIRST_EDIT, "3-30S");
    // Degrees alone are enough: 4E is 4 * 60 * 1000 = 240000.
    driver->ReplaceText(IDC_SECOND_EDIT, "4E");
    ASSERT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(latitude.GetSignedValue(), -Value(3, 30, 0));
    EXPECT_EQ(longitude.GetSignedValue(), Value(4, 0, 0));

    driver->ReplaceText(IDC_FIRST_EDIT, "north");
    EXPECT_FALSE(dialog.UpdateData(true));
    // Still the -210000 of the save before, not zero or a partly read value.
    EXPECT_EQ(latitude.GetSignedValue(), -Value(3, 30, 0));
}

}  // namespace
