#pragma once

// The payload intake lives in intake/; this name stays for code written
// before it moved there.
#include "intake/AttachmentFile.h"
