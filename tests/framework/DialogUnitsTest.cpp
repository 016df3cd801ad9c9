/*
 * Checks the conversion from dialog units to pixels, first as plain arithmetic with fixed base
 * units and then on real dialogs. Four horizontal units make one base width and eight vertical
 * units one base height, and fractions are rounded. The geometry tests take the metrics from the
 * dialog's own font, so they hold whatever font the machine provides.
 */
#include "framework/DialogUnits.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QWidget>

#include "framework/detail/CDialogAccess.h"
#include "framework/detail/DialogFont.h"
#include "framework/detail/DialogImpl.h"
#include "tests/framework/DialogFixture.h"

namespace {

TEST(DialogUnitsTest, ConvertsTheClassicWay) {
    // The classic 8-point system font: 6 by 13 pixels per base unit.
    const DialogUnits units(6, 13);
    EXPECT_EQ(units.ToPixelsX(4), 6);
    EXPECT_EQ(units.ToPixelsX(50), 75);
    EXPECT_EQ(units.ToPixelsX(1), 2);  // 1.5 rounds up
    EXPECT_EQ(units.ToPixelsY(8), 13);
    EXPECT_EQ(units.ToPixelsY(14), 23);  // 22.75
    EXPECT_EQ(units.ToPixelsX(-2), -3);
    // 7 * 6 / 4 = 10.5 gives 11, 43 * 13 / 8 = 69.875 gives 70, and 230 * 13 / 8 = 373.75 gives
    // 374; 486 comes out at exactly 729.
    EXPECT_EQ(units.ToPixels(DialogRect{7, 43, 486, 230}), (DialogUnits::PixelRect{11, 70, 729, 374}));
}

TEST(DialogUnitsTest, BaseUnitIsHalfTheAverageLetterWidthRounded) {
    // The argument is the width of all 52 letters. Divided by 26 it is twice the average, and (12
    // + 1) / 2 = 6 halves it with rounding; 260 gives (10 + 1) / 2 = 5.
    EXPECT_EQ(DialogUnits::BaseUnitXFromLetterWidth(312), 6);  // 12 per letter
    EXPECT_EQ(DialogUnits::BaseUnitXFromLetterWidth(286), 6);  // 11 per letter rounds up
    EXPECT_EQ(DialogUnits::BaseUnitXFromLetterWidth(260), 5);
}

TEST(DialogFontTest, ClassicDialogFontsMapToTheDefaultSansSerifAt8Points) {
    CDialogDriver::EnsureHeadlessApplication();
    const QFont shell = DialogFont::FromTemplate("MS Shell Dlg", 8);
    EXPECT_EQ(shell.pointSize(), 8);
    // Compares two template names with each other, because the family itself depends on the
    // machine.
    EXPECT_EQ(shell.family(), DialogFont::FromTemplate("MS Sans Serif", 8).family());
}

using DialogGeometryTest = DialogFixture;

// Controls are placed by the metrics of the dialog's own font.
TEST_F(DialogGeometryTest, ControlsArePlacedByTheFontsMetrics) {
    QWidget* window = CDialogAccess::WindowOf(*dialog);
    const QFontMetrics metrics(window->font());
    const int letters = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Worked out again here rather than taken from DialogUnits, so the test does not compare the
    // code with itself.
    const int baseX = (letters / 26 + 1) / 2;
    const int baseY = metrics.height();
    // Adding half the divisor before the integer division rounds halves up for these positive
    // sizes.
    auto px = [](int units, int base, int divisor) { return (units * base + divisor / 2) / divisor; };

    const QWidget* edit = CDialogAccess::ImplOf(*dialog)->Control(IDC_NOTES_EDIT);
    EXPECT_EQ(edit->geometry(), QRect(px(10, baseX, 4), px(50, baseY, 8), px(100, baseX, 4), px(28, baseY, 8)));
    EXPECT_EQ(window->size(), QSize(px(230, baseX, 4), px(195, baseY, 8)));
}

// The icon control takes its icon's own size at its template position.
TEST(IconControlTest, TakesTheIconsSizeAtItsPosition) {
    CDialogDriver::EnsureHeadlessApplication();
    CTestDlg dialog(IDD_TEST_DEFAULT_BUTTON);
    ASSERT_TRUE(dialog.Create(IDD_TEST_DEFAULT_BUTTON));
    QWidget* window = CDialogAccess::WindowOf(dialog);
    const DialogUnits units = DialogFont::UnitsOf(window->font());
    const QWidget* icon = CDialogAccess::ImplOf(dialog)->Control(IDC_ICON);
    // Only the position is converted; the size stays 32 by 32 pixels whatever the font.
    EXPECT_EQ(icon->geometry(), QRect(units.ToPixelsX(70), units.ToPixelsY(30), 32, 32));
}

}  // namespace
