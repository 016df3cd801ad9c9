#pragma once

#include <string>
#include <utility>
#include <vector>

class CDialog;

// What a multi-line edit shows of its text, read from its layout and scroll
// position as they are drawn: the lines inside its box, and all its lines.
// For window tests; an edit of another kind gives no lines.
class EditViewport {
public:
    // The laid-out lines whose middle lies inside the edit's box, top first.
    static std::vector<std::string> ShownLines(const CDialog& dialog, int id);
    // Every laid-out line of the edit's text, wrapped as the box wraps it.
    static std::vector<std::string> Lines(const CDialog& dialog, int id);
    // The control's width and height in pixels; zero for none.
    static std::pair<int, int> PixelSize(const CDialog& dialog, int id);
};
