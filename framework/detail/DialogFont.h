#pragma once

#include <QFont>
#include <string_view>

#include "framework/DialogUnits.h"

// The font a template names, and the dialog units it gives.
class DialogFont {
public:
    // "MS Shell Dlg" and "MS Sans Serif" stand for the platform's default
    // sans-serif interface font; any other name is looked up as it stands.
    static QFont FromTemplate(std::string_view name, int pointSize);
    static DialogUnits UnitsOf(const QFont& font);
};
