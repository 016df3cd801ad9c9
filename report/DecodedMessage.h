#pragma once

// The decoded message belongs to the field tables' layer, below the text
// report; the window's pages and main window still name it here.
#include "fields/DecodedMessage.h"
