#pragma once

// The yardstick for the program's start-up: a plain toolkit window of the
// size and font of dialog template `templateId`, without any control, run
// modally and ended as soon as it is on screen, the way CDialogDriver::RunModal
// runs a dialog. For benchmarks; returns false when the template is missing
// or the window system has not started.
bool RunBareWindowOnce(int templateId);
