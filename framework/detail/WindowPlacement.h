#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of its own opens beside the window that owns it: on the
// side that leaves the most of the owner in view, inside the screen.
class WindowPlacement {
public:
    // The top-left corner for a frame of `size` beside `owner` (frames, in
    // screen coordinates) within `available`. The sides are tried right,
    // below, left, above; a side where the window overlaps the owner less
    // wins, so on a small screen it overlaps as little as the screen allows.
    static QPoint Beside(const QRect& owner, const QSize& size, const QRect& available);
};
