#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of its own opens beside the window that owns it, so that
// neither hides the other wherever the screen has room for both.
class WindowPlacement {
public:
    struct Placement {
        QPoint owner;  // the owner's top-left corner, moved only when that makes room
        QRect window;  // the window's frame: where and how large
    };

    // Frames in screen coordinates; `least` is the smallest frame the window
    // may have. In this order:
    //  1. beside the owner where it is, on the first side with room: right,
    //     left, below, above;
    //  2. else beside it, with the owner moved as little as makes room;
    //  3. else at less than its size (no less than `least`), on the side
    //     that leaves it the most, the owner moved to the far edge;
    //  4. else on the side where it hides the least of the owner.
    // Every frame stays inside `available`.
    static Placement Beside(const QRect& owner, const QSize& size, const QSize& least, const QRect& available);
};
