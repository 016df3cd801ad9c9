#pragma once

#include <memory>
#include <string>

class QWidget;

// The yardstick for the payload box: a bare toolkit window holding a plain
// word-wrapping multi-line edit of the same size, with none of the
// program's handling. For benchmarks; the window system must run.
class BareEdit {
public:
    // `width` and `height` in pixels, the size of the edit in the window.
    BareEdit(int width, int height);
    ~BareEdit();
    BareEdit(const BareEdit&) = delete;
    BareEdit& operator=(const BareEdit&) = delete;

    void Type(const std::string& text);
    void Backspace();
    void SelectAll();
    // Puts `text` on the clipboard and pastes it with Ctrl+V.
    void Paste(const std::string& text);
    void Clear();

private:
    std::unique_ptr<QWidget> m_window;
    QWidget* m_edit = nullptr;
};
