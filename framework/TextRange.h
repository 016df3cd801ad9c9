#pragma once

// A run of characters in a control's text: `length` characters from `start`.
struct TextRange {
    int start;
    int length;
};
