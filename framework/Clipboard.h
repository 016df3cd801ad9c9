#pragma once

#include <string>

// The system clipboard's plain text, in UTF-8.
class Clipboard {
public:
    static void SetText(const std::string& text);
    // Empty when the clipboard holds no text.
    static std::string Text();
};
