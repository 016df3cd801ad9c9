/*
 * Keeps one process-wide map from a template's number to its address. Registration and lookup both
 * reach it through Templates(), and Get builds on Find, turning its nullptr into an exception.
 */
#include "framework/DialogTemplateRegistry.h"

#include <map>
#include <string>

namespace {

// A function-local table, so registrations from other translation units'
// static initialisers never meet an unconstructed map.
std::map<int, const DialogTemplate*>& Templates() {
    static std::map<int, const DialogTemplate*> templates;
    return templates;
}

}  // namespace

void DialogTemplateRegistry::Register(const DialogTemplate& dialogTemplate) {
    // Only the address is stored, so a temporary passed here would leave a dangling entry.
    Templates()[dialogTemplate.id] = &dialogTemplate;
}

const DialogTemplate* DialogTemplateRegistry::Find(int id) {
    const auto found = Templates().find(id);
    return found != Templates().end() ? found->second : nullptr;
}

const DialogTemplate& DialogTemplateRegistry::Get(int id) {
    if (const DialogTemplate* found = Find(id)) return *found;
    throw MissingTemplate(id);
}

DialogTemplateRegistry::MissingTemplate::MissingTemplate(int id)
    : std::logic_error("Dialog template " + std::to_string(id) + " does not exist.") {}
