#pragma once

#include <functional>
#include <string>

// Receives each message instead of the modal box: text and caption.
using MessageBoxSink = std::function<void(const std::string& text, const std::string& caption)>;

// Shows `text` in a modal box with the warning icon and a single OK button,
// captioned with the application's name, and waits until it is closed.
// Returns IDOK.
int AfxMessageBox(const std::string& text);

// Routes every later message to `sink` instead of a modal box; an empty
// sink restores the real box. Returns the sink that was in place.
MessageBoxSink SetMessageBoxSink(MessageBoxSink sink);

// True while a real message box is open. Focus moves that the box causes
// (it takes the focus, and gives it back) are not the user's, and a dialog
// does not report them: a handler that reads its fields on losing the focus
// would otherwise prompt again from inside its own prompt.
bool IsMessageBoxOpen();
