/*
 * Finds a place for a window beside its owner within the available screen area, hiding as little
 * of the owner as it can. Four steps are tried in order, each costing more than the one before:
 * leave the owner where it is, move it, shrink the window beside a moved owner, and at last accept
 * an overlap. The first three return nothing when they fail, which passes control to the next; the
 * last one has an answer for any input. A placement carries the owner's top left corner along with
 * the window's rectangle, as the owner may have to move.
 */
#include "framework/detail/WindowPlacement.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

using Placement = WindowPlacement::Placement;

// If the range is empty (high below low), low wins, so a window too large for its area keeps its
// top left corner in view.
int Clamp(int value, int low, int high) {
    return std::max(low, std::min(value, std::max(low, high)));
}

// QRect's right() is left() + width() - 1, hence the + 1: on a screen from 0 to 1919, a window 400
// wide may start at 1520 at most.
QPoint Inside(QPoint corner, const QSize& size, const QRect& available) {
    return {Clamp(corner.x(), available.left(), available.right() - size.width() + 1),
            Clamp(corner.y(), available.top(), available.bottom() - size.height() + 1)};
}

long long OverlapArea(const QRect& a, const QRect& b) {
    const QRect overlap = a.intersected(b);
    // Widened before multiplying, so the area can't overflow an int.
    return overlap.isEmpty() ? 0 : static_cast<long long>(overlap.width()) * overlap.height();
}

enum class Side { Right, Left, Below, Above };
// The order is the preference: AsItIs takes the first side that fits, and Moved keeps the earlier
// of two equal moves.
constexpr std::array<Side, 4> kSides = {Side::Right, Side::Left, Side::Below, Side::Above};

bool Across(Side side) { return side == Side::Right || side == Side::Left; }

// The room beside `owner` on `side`, as far as the screen goes.
QRect Room(const QRect& owner, Side side, const QRect& available) {
    switch (side) {
        case Side::Right: return QRect(QPoint(owner.right() + 1, available.top()), available.bottomRight());
        case Side::Left: return QRect(available.topLeft(), QPoint(owner.left() - 1, available.bottom()));
        case Side::Below: return QRect(QPoint(available.left(), owner.bottom() + 1), available.bottomRight());
        case Side::Above: return QRect(available.topLeft(), QPoint(available.right(), owner.top() - 1));
    }
    return {};
}

// The window in `room`, against the owner and level with it.
QRect Against(const QRect& owner, Side side, const QSize& size, const QRect& room) {
    QPoint corner;
    switch (side) {
        case Side::Right: corner = QPoint(room.left(), owner.top()); break;
        case Side::Left: corner = QPoint(room.right() - size.width() + 1, owner.top()); break;
        case Side::Below: corner = QPoint(owner.left(), room.top()); break;
        case Side::Above: corner = QPoint(owner.left(), room.bottom() - size.height() + 1); break;
    }
    // Near a screen edge the window slides along the owner: in a room from 0 to 1079, a window 300
    // high beside an owner at 900 starts at 780.
    return QRect(Inside(corner, size, room), size);
}

// An owner that reaches the screen's edge leaves a room of zero or negative width or height there,
// which is too small for any real window.
bool Fits(const QSize& size, const QRect& room) {
    return room.width() >= size.width() && room.height() >= size.height();
}

std::optional<Placement> AsItIs(const QRect& owner, const QSize& size, const QRect& available) {
    for (const Side side : kSides) {
        const QRect room = Room(owner, side, available);
        if (Fits(size, room)) return Placement{owner.topLeft(), Against(owner, side, size, room)};
    }
    return std::nullopt;
}

// The owner moved along one axis, as little as makes room for `size` on `side`.
std::optional<Placement> OwnerMoved(const QRect& owner, Side side, const QSize& size, const QRect& available) {
    const bool across = Across(side);
    // Both must fit end to end. With a screen from 0 to 1919, an owner 800 wide at 1000 and a
    // window 400 wide, need is 1200: for the right side the owner moves to 720, ends at 1519 and
    // leaves exactly 400.
    const int need = across ? owner.width() + size.width() : owner.height() + size.height();
    if (need > (across ? available.width() : available.height())) return std::nullopt;
    QRect moved = owner;
    switch (side) {
        case Side::Right: moved.moveLeft(std::min(owner.left(), available.right() + 1 - need)); break;
        case Side::Left: moved.moveLeft(std::max(owner.left(), available.left() + size.width())); break;
        case Side::Below: moved.moveTop(std::min(owner.top(), available.bottom() + 1 - need)); break;
        case Side::Above: moved.moveTop(std::max(owner.top(), available.top() + size.height())); break;
    }
    // Also pulls in an owner that stuck out along the other axis; Moved counts that shift in the
    // distance too.
    moved.moveTopLeft(Inside(moved.topLeft(), moved.size(), available));
    const QRect room = Room(moved, side, available);
    if (!Fits(size, room)) return std::nullopt;
    return Placement{moved.topLeft(), Against(moved, side, size, room)};
}

std::optional<Placement> Moved(const QRect& owner, const QSize& size, const QRect& available) {
    std::optional<Placement> best;
    int bestMove = std::numeric_limits<int>::max();
    for (const Side side : kSides) {
        const std::optional<Placement> placement = OwnerMoved(owner, side, size, available);
        if (!placement) continue;
        const int move = (placement->owner - owner.topLeft()).manhattanLength();
        if (move < bestMove) {
            best = placement;
            bestMove = move;
        }
    }
    return best;
}

// The owner against the far edge and the window, smaller, in all the room
// left on the near side: across the whole height (or width) of the screen.
std::optional<Placement> Shrunk(const QRect& owner, const QSize& size, const QSize& least, const QRect& available) {
    std::optional<Placement> best;
    long long bestArea = -1;
    // The owner goes to the left or top edge, so all the free space lies on the one side tried.
    for (const Side side : {Side::Right, Side::Below}) {
        const bool across = Across(side);
        QRect moved = owner;
        if (across) moved.moveLeft(available.left());
        else moved.moveTop(available.top());
        moved.moveTopLeft(Inside(moved.topLeft(), moved.size(), available));
        const QRect room = Room(moved, side, available);
        // On a 1920 by 1080 screen, an owner of 1600 by 800 and a window of 500 by 400 give 320 by
        // 1080 on the right and 500 by 280 below; the right has the larger area and wins if
        // `least` allows a width of 320.
        const QSize shrunk(std::min(size.width(), room.width()), std::min(across ? available.height() : size.height(), room.height()));
        if (shrunk.width() < least.width() || shrunk.height() < least.height()) continue;
        const long long area = static_cast<long long>(shrunk.width()) * shrunk.height();
        if (area > bestArea) {
            best = Placement{moved.topLeft(), Against(moved, side, shrunk, room)};
            bestArea = area;
        }
    }
    return best;
}

Placement LeastHidden(const QRect& owner, const QSize& size, const QRect& available) {
    const std::array<QPoint, 4> corners = {
        QPoint(owner.right() + 1, owner.top()), QPoint(owner.left(), owner.bottom() + 1),
        QPoint(owner.left() - size.width(), owner.top()), QPoint(owner.left(), owner.top() - size.height())};
    Placement best{owner.topLeft(), QRect(Inside(corners[0], size, available), size)};
    long long bestOverlap = std::numeric_limits<long long>::max();
    for (const QPoint& corner : corners) {
        // Pulling the window back onto the screen is what makes it cover the owner, so the overlap
        // is measured afterwards.
        const QRect window(Inside(corner, size, available), size);
        const long long overlap = OverlapArea(window, owner);
        if (overlap < bestOverlap) {
            best.window = window;
            bestOverlap = overlap;
        }
    }
    return best;
}

}  // namespace

WindowPlacement::Placement WindowPlacement::Beside(const QRect& owner, const QSize& size, const QSize& least,
                                                   const QRect& available) {
    // No larger than the screen, so that Inside can keep the whole window on it.
    const QSize wanted = size.boundedTo(available.size());
    if (auto placement = AsItIs(owner, wanted, available)) return *placement;
    if (auto placement = Moved(owner, wanted, available)) return *placement;
    // The minimum is capped at the wanted size, or a window asked for smaller than `least` would
    // be refused even at its full size.
    if (auto placement = Shrunk(owner, wanted, least.boundedTo(wanted), available)) return *placement;
    return LeastHidden(owner, wanted, available);
}
