#include <gtest/gtest.h>

#include "framework/detail/WindowPlacement.h"

namespace {

const QRect kScreen(0, 0, 1920, 1080);

TEST(WindowPlacementTest, AWindowOpensBesideItsOwnerOnTheSideThatHidesLeast) {
    const struct {
        const char* name;
        QRect owner;
        QSize size;
        QPoint expected;
    } cases[] = {
        {"room on the right", QRect(100, 100, 800, 500), QSize(700, 400), QPoint(900, 100)},
        {"room below only", QRect(500, 0, 900, 500), QSize(900, 400), QPoint(500, 500)},
        {"room on the left only", QRect(1000, 100, 900, 900), QSize(800, 400), QPoint(200, 100)},
        // The program's case: a centred main window on a full-HD screen. Below
        // it, pushed up into the screen, the list covers only a thin strip.
        {"no side has room", QRect(513, 226, 875, 518), QSize(980, 378), QPoint(513, 702)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WindowPlacement::Beside(c.owner, c.size, kScreen), c.expected);
    }
}

TEST(WindowPlacementTest, AWindowLargerThanTheScreenStartsAtItsTopLeft) {
    EXPECT_EQ(WindowPlacement::Beside(QRect(10, 10, 100, 100), QSize(3000, 2000), kScreen), QPoint(0, 0));
}

}  // namespace
