#pragma once

#include "framework/DialogTemplate.h"

// Converts dialog units into pixels the classic way: a horizontal unit is a
// quarter of the font's average letter width, a vertical unit an eighth of
// its height.
class DialogUnits {
public:
    struct PixelRect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool operator==(const PixelRect&) const = default;
    };

    DialogUnits(int baseUnitX, int baseUnitY);

    // The horizontal base unit from the width of the 52 letters A-Z and a-z
    // set side by side in the dialog's font.
    static int BaseUnitXFromLetterWidth(int widthOf52Letters);

    int ToPixelsX(int units) const;
    int ToPixelsY(int units) const;
    PixelRect ToPixels(const DialogRect& rect) const;

private:
    int m_baseUnitX;
    int m_baseUnitY;
};
