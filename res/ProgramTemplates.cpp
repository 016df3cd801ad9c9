#include "res/ProgramTemplates.h"

#include <vector>

// Each template file of res/ adds its template here.
std::span<const DialogTemplate* const> ProgramTemplates() {
    static const std::vector<const DialogTemplate*> templates = {
    };
    return templates;
}
