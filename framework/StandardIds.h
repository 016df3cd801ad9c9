#pragma once

// Command numbers that every dialog understands.
enum StandardCommandId : int {
    IDOK = 1,      // Enter, or the OK button
    IDCANCEL = 2,  // Escape, the close box, or the Cancel button
};

// System-menu command numbers below 0xF000 are free for the program's own
// items; the framework's own commands lie above.
enum SystemCommandId : unsigned {
    SC_CLOSE = 0xF060,
};

// How ShowWindow and ShowControl change visibility.
enum ShowCommand : int {
    SW_HIDE = 0,
    SW_SHOW = 5,
};
