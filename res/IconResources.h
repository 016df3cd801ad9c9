#pragma once

#include <string_view>

// The program's icons as SVG text, by number (IDR_MAINFRAME is the
// application icon). Empty for a number that names no icon.
std::string_view LoadIconResource(int id);
