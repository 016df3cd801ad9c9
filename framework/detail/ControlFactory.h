#pragma once

#include "framework/DialogUnits.h"
#include "framework/DialogTemplate.h"

class QWidget;

// Builds the widget that draws one control of a template, placed by the
// dialog units of its dialog.
class ControlFactory {
public:
    static QWidget* Create(const ControlTemplate& control, QWidget* parent, const DialogUnits& units);
};
