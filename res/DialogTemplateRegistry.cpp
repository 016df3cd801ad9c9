#include "res/DialogTemplateRegistry.h"

#include <map>

namespace {

// A function-local table, so registrations from other translation units'
// static initialisers never meet an unconstructed map.
std::map<int, const DialogTemplate*>& Templates() {
    static std::map<int, const DialogTemplate*> templates;
    return templates;
}

}  // namespace

void DialogTemplateRegistry::Register(const DialogTemplate& dialogTemplate) {
    Templates()[dialogTemplate.id] = &dialogTemplate;
}

const DialogTemplate* DialogTemplateRegistry::Find(int id) {
    const auto found = Templates().find(id);
    return found == Templates().end() ? nullptr : found->second;
}
