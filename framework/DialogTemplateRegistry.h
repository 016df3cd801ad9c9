#pragma once

#include "framework/DialogTemplate.h"

#include <stdexcept>

// Finds a dialog template by its number among those registered. A program
// registers its own templates; the framework knows none of them.
class DialogTemplateRegistry {
public:
    // Asking for a template that does not exist is a fault of the program.
    class MissingTemplate : public std::logic_error {
    public:
        explicit MissingTemplate(int id);
    };

    // Adds `dialogTemplate`, which must outlive every dialog built from it.
    // A later registration of the same number replaces the earlier one.
    static void Register(const DialogTemplate& dialogTemplate);

    // The template numbered `id`; nullptr when there is none.
    static const DialogTemplate* Find(int id);
    // The template numbered `id`; throws MissingTemplate when there is none.
    static const DialogTemplate& Get(int id);
};

// Registers a template during static initialisation, in a source file that
// the program compiles or links in itself as an object file: a static
// library's member that nothing names would be left out by the linker.
struct DialogTemplateRegistration {
    explicit DialogTemplateRegistration(const DialogTemplate& dialogTemplate) {
        DialogTemplateRegistry::Register(dialogTemplate);
    }
};
