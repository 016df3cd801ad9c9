#pragma once

#include "framework/DialogTemplate.h"

// The templates of the main window and of the windows it opens itself.
extern const DialogTemplate kMainDialogTemplate;      // 129, the main window
extern const DialogTemplate kInvalidMessageTemplate;  // 133, the invalid-message page
extern const DialogTemplate kAboutBoxTemplate;        // 100, the About box
extern const DialogTemplate kMessageListTemplate;     // 134, the message list
