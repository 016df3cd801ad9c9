#pragma once

#include <string>

#include "decode/Zeb3ReportDecoder.h"

// The names of a message's kinds as the text report's headings give them,
// after "ZEB-1: " and "ZEB-3 & Up: "; the message list shows the same names.
std::string Zeb1KindText(int kind);
// "ZEB-3 report, position (type 17)".
std::string Zeb3ReportKindText(Zeb3Kind kind, int type);

// The same, appended to `out`.
void AppendZeb1KindText(std::string& out, int kind);
void AppendZeb3ReportKindText(std::string& out, Zeb3Kind kind, int type);
