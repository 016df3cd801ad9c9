#include "app/CZebDecodeApp.h"

// The one application object; the framework's main() runs it.
CZebDecodeApp theApp;
