#include <gtest/gtest.h>

#include "framework/detail/WindowPlacement.h"

namespace {

// The program's windows: the main window and the message list as they open
// (the list no smaller than its least size), on the screens operators have.
const QSize kMain(875, 488);
const QSize kList(980, 348);
const QSize kLeast(473, 245);

QRect Centred(const QSize& size, const QRect& screen) {
    return QRect(screen.center() - QPoint(size.width() / 2, size.height() / 2), size);
}

struct PlacementCase {
    const char* name;
    QRect screen;
    QRect owner;
    QSize size;
    QPoint ownerAfter;
    QRect window;
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class WindowPlacementTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(WindowPlacementTest, NeitherWindowHidesTheOtherWhereTheScreenHasRoom) {
    const PlacementCase& c = GetParam();
    const WindowPlacement::Placement placement = WindowPlacement::Beside(c.owner, c.size, kLeast, c.screen);
    EXPECT_EQ(placement.owner, c.ownerAfter);
    EXPECT_EQ(placement.window, c.window);
    EXPECT_TRUE(c.screen.contains(placement.window));
    EXPECT_TRUE(c.screen.contains(QRect(placement.owner, c.owner.size())));
    if (c.screen.width() >= 1024 && c.screen.height() >= 768) {
        EXPECT_FALSE(placement.window.intersects(QRect(placement.owner, c.owner.size())));
    }
}

const QRect kFullHd(0, 0, 1920, 1080);
const QRect kLaptop(0, 0, 1366, 768);
const QRect kTall(0, 0, 1280, 900);
const QRect kSmall(0, 0, 1024, 768);
const QRect kTiny(0, 0, 800, 600);

INSTANTIATE_TEST_SUITE_P(
    Screens, WindowPlacementTest,
    testing::Values(
        PlacementCase{"RoomOnTheRight", kFullHd, QRect(100, 100, 800, 500), QSize(700, 400), QPoint(100, 100),
                      QRect(900, 100, 700, 400)},
        PlacementCase{"RoomOnTheLeftOnly", kFullHd, QRect(1000, 100, 900, 900), QSize(800, 400), QPoint(1000, 100),
                      QRect(200, 100, 800, 400)},
        PlacementCase{"RoomBelowOnly", kFullHd, QRect(500, 0, 900, 500), QSize(1500, 400), QPoint(500, 0),
                      QRect(420, 500, 1500, 400)},
        // A centred main window: it moves up 51 pixels, the least that makes
        // room for the list below it.
        PlacementCase{"FullHdCentred", kFullHd, Centred(kMain, kFullHd), kList, QPoint(522, 244),
                      QRect(522, 732, 980, 348)},
        PlacementCase{"TallCentred", kTall, Centred(kMain, kTall), kList, QPoint(202, 64), QRect(202, 552, 980, 348)},
        // No room for both at full size: the main window goes to the left
        // edge, and the list takes the whole right side, narrower and taller.
        PlacementCase{"LaptopCentred", kLaptop, Centred(kMain, kLaptop), kList, QPoint(0, 139),
                      QRect(875, 0, 491, 768)},
        // Or, with more room below than beside it, to the top edge.
        PlacementCase{"SmallCentred", kSmall, Centred(kMain, kSmall), kList, QPoint(74, 0),
                      QRect(44, 488, 980, 280)},
        // Not even the least size fits: the side that hides the least.
        PlacementCase{"Tiny", kTiny, QRect(0, 0, 800, 488), kList, QPoint(0, 0), QRect(0, 252, 800, 348)},
        PlacementCase{"LargerThanTheScreen", kFullHd, QRect(10, 10, 100, 100), QSize(3000, 2000), QPoint(0, 10),
                      QRect(100, 0, 1820, 1080)}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

}  // namespace
