#pragma once

#include <memory>
#include <string>
#include <vector>

// While it lives, message boxes are shown for real, read as the operator
// reads them, and answered with OK: a window test sees how a box renders its
// text, not only what the program asked it to say. It takes the place of a
// CDialogDriver's capture, which comes back when it goes.
class MessageBoxAnswerer {
public:
    struct Answered {
        std::string text;
        // The box takes its text as markup: "<u>a</u>" would show as an
        // underlined "a", and an image tag would make it load that file.
        bool markupFormatted = false;
        // Boxes open at the moment this one showed, itself included.
        int openBoxes = 0;
    };

    MessageBoxAnswerer();
    ~MessageBoxAnswerer();
    MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
    MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;

    const std::vector<Answered>& Boxes() const;

private:
    class Watcher;
    std::unique_ptr<Watcher> m_watcher;
};
