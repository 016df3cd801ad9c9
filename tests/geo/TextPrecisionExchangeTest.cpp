/*
 * Checks the exchange of a double with an edit. A load writes the field with a fixed number of
 * decimals; a save reads one number from the start of the text, ignores what follows it and
 * reports success even when there is none. The fixture's hook takes field and precision at each
 * exchange, so tests set them just before UpdateData.
 */
#include "geo/exchange/TextPrecisionExchange.h"

#include <gmock/gmock.h>

#include <memory>

#include "framework/testing/CDialogDriver.h"
#include "tests/geo/DecimalCommaLocale.h"
#include "tests/geo/ExchangeTestDialog.h"

namespace {

class TextPrecisionExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        CDialogDriver::EnsureHeadlessApplication();
        dialog.m_exchange = [this](CDataExchange* pDX) { DDX_TextPrecision(pDX, IDC_FIRST_EDIT, field, precision); };
        ASSERT_TRUE(dialog.Create());
        dialog.ShowWindow(SW_SHOW);
        driver = std::make_unique<CDialogDriver>(dialog);
    }

    double field = 0.0;
    int precision = 1;
    CExchangeTestDlg dialog;
    std::unique_ptr<CDialogDriver> driver;
};

// The ties here are exact in binary and go to the even digit: -0.25 becomes -0.2 and 2.5 becomes
// 2, where rounding away from zero would give -0.3 and 3.
TEST_F(TextPrecisionExchangeTest, LoadShowsFixedDecimals) {
    const struct {
        double field;
        int precision;
        const char* shown;
    } cases[] = {
        {12.34, 1, "12.3"}, {0.0, 2, "0.00"}, {64.5, 2, "64.50"}, {25.5, 1, "25.5"},
        {-0.25, 1, "-0.2"}, {1e20, 0, "100000000000000000000"}, {2.5, 0, "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        field = c.field;
        precision = c.precision;
        ASSERT_TRUE(dialog.UpdateData(false));
        EXPECT_EQ(driver->Text(IDC_FIRST_EDIT), c.shown);
    }
}

// The comma in 3,5 ends the number, so 3 is stored; an exponent belongs to the number, so 1e3 is
// 1000.
TEST_F(TextPrecisionExchangeTest, SaveReadsOneNumberFromTheStart) {
    const struct {
        const char* typed;
        double field;
    } cases[] = {
        {" 12.5V", 12.5}, {"1e3", 1000.0}, {"-0.5", -0.5}, {"+7", 7.0}, {".25x", 0.25}, {"3,5", 3.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        field = -1.0;
        driver->ReplaceText(IDC_FIRST_EDIT, c.typed);
        EXPECT_TRUE(dialog.UpdateData(true));
        EXPECT_DOUBLE_EQ(field, c.field);
    }
}

// 1e999 is too large for a double and counts as no number, so the field stays 42 and does not
// become infinity.
TEST_F(TextPrecisionExchangeTest, TextWithoutANumberKeepsTheFieldQuietly) {
    for (const char* typed : {"abc", "", "   ", "1e999", "V12"}) {
        SCOPED_TRACE(typed);
        field = 42.0;
        driver->ReplaceText(IDC_FIRST_EDIT, typed);
        EXPECT_TRUE(dialog.UpdateData(true));
        EXPECT_EQ(field, 42.0);
    }
    EXPECT_THAT(driver->Messages(), ::testing::IsEmpty());
}

TEST_F(TextPrecisionExchangeTest, ALoadThenASaveKeepsTheValueAsShown) {
    field = 12.34;
    precision = 1;
    ASSERT_TRUE(dialog.UpdateData(false));
    ASSERT_TRUE(dialog.UpdateData(true));
    // The save stores what is shown, so the digit cut off by the precision is lost to the field.
    EXPECT_DOUBLE_EQ(field, 12.3);
}

// The toolkit hands the user's locale to the C library; a user whose locale
// writes "12,5" must still see and type the voltage with a full stop.
TEST_F(TextPrecisionExchangeTest, NumbersUseTheFullStopUnderADecimalCommaLocale) {
    // Restores the locales when the test body ends, on the skip path too.
    const DecimalCommaLocale locale;
    if (!locale.Active()) GTEST_SKIP() << "no decimal-comma locale can be had here";
    field = 12.5;
    ASSERT_TRUE(dialog.UpdateData(false));
    EXPECT_EQ(driver->Text(IDC_FIRST_EDIT), "12.5");

    // A reader that followed the C library's locale would stop at the full stop and give 1234.
    driver->ReplaceText(IDC_FIRST_EDIT, "1234.75");
    ASSERT_TRUE(dialog.UpdateData(true));
    EXPECT_DOUBLE_EQ(field, 1234.75);
}

}  // namespace
