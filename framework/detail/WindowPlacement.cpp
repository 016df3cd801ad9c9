/*
 * Tries a corner on each side of the owner, moves it inside the available area and keeps the one
 * that covers the least of the owner.
 */
#include "framework/detail/WindowPlacement.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

int Clamp(int value, int low, int high) {
    // For a window larger than the area, high falls below low; low then wins, so the top-left
    // corner stays in view.
    return std::max(low, std::min(value, std::max(low, high)));
}

QPoint Inside(QPoint corner, const QSize& size, const QRect& available) {
    // QRect::right() is the last pixel inside, hence the + 1: an area from 0 to 99 lets a width of
    // 40 start at 60 at most.
    return {Clamp(corner.x(), available.left(), available.right() - size.width() + 1),
            Clamp(corner.y(), available.top(), available.bottom() - size.height() + 1)};
}

long long OverlapArea(const QRect& a, const QRect& b) {
    const QRect overlap = a.intersected(b);
    return overlap.isEmpty() ? 0 : static_cast<long long>(overlap.width()) * overlap.height();
}

}  // namespace

QPoint WindowPlacement::Beside(const QRect& owner, const QSize& size, const QRect& available) {
    const std::array<QPoint, 4> sides = {
        QPoint(owner.right() + 1, owner.top()), QPoint(owner.left(), owner.bottom() + 1),
        QPoint(owner.left() - size.width(), owner.top()), QPoint(owner.left(), owner.top() - size.height())};
    QPoint best = Inside(sides[0], size, available);
    long long bestOverlap = std::numeric_limits<long long>::max();
    for (const QPoint& side : sides) {
        const QPoint corner = Inside(side, size, available);
        const long long overlap = OverlapArea(QRect(corner, size), owner);
        // Strictly less, so on a tie the side tried earlier stays.
        if (overlap < bestOverlap) {
            best = corner;
            bestOverlap = overlap;
        }
    }
    return best;
}
