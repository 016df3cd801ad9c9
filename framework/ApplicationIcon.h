#pragma once

#include <string_view>

// Makes the picture that `svgText` draws the icon of every window of the
// program and of the icon controls of dialogs built afterwards. The picture
// is drawn afresh at each size asked for, so it stays sharp from 16 pixels
// up. Returns false, leaving the icon as it was, when the text is not a
// picture that can be read or the window system has not started.
bool SetApplicationIcon(std::string_view svgText);

// True once SetApplicationIcon has given the windows their icon.
bool HasApplicationIcon();
