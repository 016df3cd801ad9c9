#pragma once

class QApplication;

// Makes the one QApplication when none exists yet. Qt sees only the program
// name, never the program's own arguments, so an argument that looks like a
// Qt option stays the program's.
QApplication* EnsureApplication(const char* programName = "zeb4decode");
