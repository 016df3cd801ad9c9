#pragma once

#include <span>

class CDialog;

// Enables or disables, shows or hides each listed control of `page`, in list
// order. A page's control groups and battery arrangements are such lists.
void EnableControls(CDialog& page, std::span<const int> controls, bool enable);
void ShowControls(CDialog& page, std::span<const int> controls, bool show);
