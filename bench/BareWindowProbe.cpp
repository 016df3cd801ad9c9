// A bare toolkit window of the main window's size, started as a process and
// ended as soon as it is on screen: the yardstick of the start-up benchmark.
#include "framework/testing/BareWindow.h"
#include "framework/testing/CDialogDriver.h"
#include "res/ResourceIds.h"

int main() {
    CDialogDriver::EnsureHeadlessApplication();
    return RunBareWindowOnce(IDD_MAIN) ? 0 : 1;
}
