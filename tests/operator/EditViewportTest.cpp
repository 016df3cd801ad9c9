#include <gmock/gmock.h>

#include "framework/testing/CDialogDriver.h"
#include "framework/testing/EditViewport.h"
#include "framework/testing/OperatorHands.h"
#include "res/ShellIds.h"
#include "shell/CMainDlg.h"

namespace {

using ::testing::ElementsAre;

// The payload box is one line high: a typed "0X" prefix wraps its text, and
// the box shows the line the caret is on.
TEST(EditViewportTest, ShowsTheLinesInsideTheBox) {
    CMainDlg window;
    CDialogDriver driver(window);
    OperatorHands hands(window);
    driver.RunModal([&] {
        driver.Focus(IDC_PAYLOAD);
        hands.TypeIntoFocus("0X113C7BDE2D41C87A2A");
        const auto lines = EditViewport::Lines(window, IDC_PAYLOAD);
        const auto shown = EditViewport::ShownLines(window, IDC_PAYLOAD);
        EXPECT_EQ(lines.size(), 2u);
        EXPECT_THAT(shown, ElementsAre(lines.back()));
    });
}

}  // namespace
