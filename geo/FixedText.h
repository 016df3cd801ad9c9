#pragma once

#include <string>

// `value` in fixed-point notation with `precision` decimals, exactly as
// printf's "%.*f" writes it in the classic conventions: the decimal point is
// always a full stop, whatever locale the program runs under. A negative
// precision counts as 6, as it does for printf.
std::string FixedText(double value, int precision);
