#pragma once

#include <QKeyEvent>
#include <memory>

// A key pressed with Alt or Ctrl held is a command, never text. The toolkit
// still types the character such a key carries when no shortcut takes it
// (Alt+C types "c"), so an edit hands on the key without its text.
class CommandKey {
public:
    // Whether `event` is a command that carries text.
    static bool CarriesText(const QKeyEvent& event);
    // The same key without its text: the edit's own commands (Ctrl+A,
    // Ctrl+V) still work, as they go by the key.
    static std::unique_ptr<QKeyEvent> WithoutText(const QKeyEvent& event);
};
