#pragma once

#include <string>
#include <vector>

class QMimeData;

// What a drop brings, in the program's terms: the local files it names, or
// else its text.
struct DroppedData {
    std::vector<std::string> paths;
    std::string text;
    bool hasText = false;
    // Links that are no local files: their drop is refused as a whole.
    std::vector<std::string> links;

    static DroppedData From(const QMimeData& data);
    bool IsUsable() const { return !paths.empty() || hasText || !links.empty(); }
};
