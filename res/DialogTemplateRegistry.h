#pragma once

#include "res/DialogTemplate.h"

// Finds a dialog template by its number. Templates are registered once,
// before the first dialog that uses them is created.
class DialogTemplateRegistry {
public:
    // Adds `dialogTemplate`, which must outlive every dialog built from it.
    // A later registration of the same number replaces the earlier one.
    static void Register(const DialogTemplate& dialogTemplate);

    // The template numbered `id`; nullptr when none is registered.
    static const DialogTemplate* Find(int id);
};

// Registers a template during static initialisation. Define one beside a
// template in a source file that the program links for another reason (the
// dialog class that uses it), so the linker keeps it.
struct DialogTemplateRegistration {
    explicit DialogTemplateRegistration(const DialogTemplate& dialogTemplate) {
        DialogTemplateRegistry::Register(dialogTemplate);
    }
};
