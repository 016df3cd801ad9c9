/*
 * Finds dialog templates by number, first among those registered at run time and then in the
 * program's own table. Find returns null for an unknown number, while Get throws MissingTemplate.
 */
#include "res/DialogTemplateRegistry.h"

#include <map>
#include <string>

#include "res/ProgramTemplates.h"

namespace {

// A function-local table, so registrations from other translation units'
// static initialisers never meet an unconstructed map.
std::map<int, const DialogTemplate*>& Templates() {
    static std::map<int, const DialogTemplate*> templates;
    return templates;
}

}  // namespace

void DialogTemplateRegistry::Register(const DialogTemplate& dialogTemplate) {
    // Keeps the address only, so the template must outlive its use here; a second template with
    // the same number replaces the first.
    Templates()[dialogTemplate.id] = &dialogTemplate;
}

const DialogTemplate* DialogTemplateRegistry::Find(int id) {
    const auto found = Templates().find(id);
    // A registered template wins over a program template of the same number.
    if (found != Templates().end()) return found->second;
    for (const DialogTemplate* programTemplate : ProgramTemplates())
        if (programTemplate->id == id) return programTemplate;
    return nullptr;
}

const DialogTemplate& DialogTemplateRegistry::Get(int id) {
    if (const DialogTemplate* found = Find(id)) return *found;
    throw MissingTemplate(id);
}

DialogTemplateRegistry::MissingTemplate::MissingTemplate(int id)
    : std::logic_error("Dialog template " + std::to_string(id) + " does not exist.") {}
