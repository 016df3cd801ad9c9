#pragma once

#include <cstdint>
#include <string>

class CDataExchange;
class CListCtrl;
class CProgressCtrl;
class CTabCtrl;

// The framework's exchange routines. Each registers its control with the
// exchange, then writes the field to the control (load) or reads the control
// into the field (save). A read that fails shows its prompt and leaves
// through CDataExchange::Fail, keeping the field as it was.

// The text as it stands, both ways.
void DDX_Text(CDataExchange* pDX, int id, std::string& value);
// "%d" both ways; a read that finds no integer prompts "Please enter an integer.".
void DDX_Text(CDataExchange* pDX, int id, std::int32_t& value);
// "%u" both ways; a read that finds no unsigned integer prompts
// "Please enter a positive integer.".
void DDX_Text(CDataExchange* pDX, int id, std::uint32_t& value);
// 1 checks the box, 0 clears it; a read gives 1 for a checked box, else 0.
void DDX_Check(CDataExchange* pDX, int id, int& value);
// Attaches `control` to the tab control numbered `id`.
void DDX_Control(CDataExchange* pDX, int id, CTabCtrl& control);
// Attaches `control` to the list numbered `id`.
void DDX_Control(CDataExchange* pDX, int id, CListCtrl& control);
void DDX_Control(CDataExchange* pDX, int id, CProgressCtrl& control);
