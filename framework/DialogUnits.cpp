/*
 * Scales dialog units by the font's base units and rounds to whole pixels.
 */
#include "framework/DialogUnits.h"


namespace {

// value * numerator / denominator, rounded half away from zero.
int MulDiv(int value, int numerator, int denominator) {
    // Widened before multiplying, so the product of two ints cannot overflow.
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    // Integer division truncates towards zero, so half is added away from it: 5 units at base 6
    // give (30 + 2) / 4 = 8, and -5 gives -8.
    const long long rounded = product >= 0 ? (product + half) / denominator : (product - half) / denominator;
    return static_cast<int>(rounded);
}

}  // namespace

DialogUnits::DialogUnits(int baseUnitX, int baseUnitY) : m_baseUnitX(baseUnitX), m_baseUnitY(baseUnitY) {}

int DialogUnits::BaseUnitXFromLetterWidth(int widthOf52Letters) {
    // Rounds the average to the nearest pixel: 338 / 26 = 13, then 14 / 2 = 7 for an average of
    // 6.5.
    return (widthOf52Letters / 26 + 1) / 2;
}

int DialogUnits::ToPixelsX(int units) const {
    return MulDiv(units, m_baseUnitX, 4);
}

int DialogUnits::ToPixelsY(int units) const {
    return MulDiv(units, m_baseUnitY, 8);
}

DialogUnits::PixelRect DialogUnits::ToPixels(const DialogRect& rect) const {
    return {ToPixelsX(rect.x), ToPixelsY(rect.y), ToPixelsX(rect.width), ToPixelsY(rect.height)};
}
