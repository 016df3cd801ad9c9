#include "framework/DialogTemplateRegistry.h"
#include "res/ProgramTemplates.h"

namespace {

// Linked into every program that links the templates as an object file of
// its own, so the linker keeps it and the templates are found by number
// before main() opens the first window.
[[maybe_unused]] const bool kProgramTemplatesRegistered = [] {
    for (const DialogTemplate* programTemplate : ProgramTemplates())
        DialogTemplateRegistry::Register(*programTemplate);
    return true;
}();

}  // namespace
