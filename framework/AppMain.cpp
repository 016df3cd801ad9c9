#include "framework/CWinApp.h"

// The program's entry point: it hands the command line to the one
// application object, which the program defines as a global.
int main(int argc, char** argv) {
    CWinApp* app = AfxGetApp();
    return app != nullptr ? app->Run(argc, argv) : 1;
}
