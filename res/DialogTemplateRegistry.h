#pragma once

#include "res/DialogTemplate.h"

#include <stdexcept>

// Finds a dialog template by its number: the program's own templates from
// the table of ProgramTemplates(), and templates that tests register.
class DialogTemplateRegistry {
public:
    // Asking for a template that does not exist is a fault of the program.
    class MissingTemplate : public std::logic_error {
    public:
        explicit MissingTemplate(int id);
    };

    // Adds `dialogTemplate`, which must outlive every dialog built from it.
    // A later registration of the same number replaces the earlier one.
    // For tests' own templates; the program lists its templates in
    // ProgramTemplates().
    static void Register(const DialogTemplate& dialogTemplate);

    // The template numbered `id`; nullptr when there is none.
    static const DialogTemplate* Find(int id);
    // The template numbered `id`; throws MissingTemplate when there is none.
    static const DialogTemplate& Get(int id);
};

// Registers a test's template during static initialisation, in a source file
// that the test program compiles in itself.
struct DialogTemplateRegistration {
    explicit DialogTemplateRegistration(const DialogTemplate& dialogTemplate) {
        DialogTemplateRegistry::Register(dialogTemplate);
    }
};
