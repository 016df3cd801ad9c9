/*
 * Gathers the addresses of the program's dialog templates into one table.
 */
#include "res/ProgramTemplates.h"

#include <vector>

#include "res/PageTemplates.h"
#include "res/ShellTemplates.h"

// Each template file of res/ adds its template here.
std::span<const DialogTemplate* const> ProgramTemplates() {
    // Static, because the returned span points into this vector and must stay valid after the
    // call.
    static const std::vector<const DialogTemplate*> templates = {
        &kZeb3DecodeTemplate,
        &kZeb1DecodeTemplate,
        &kBganStatusTemplate,
        &kMainDialogTemplate,
        &kInvalidMessageTemplate,
        &kAboutBoxTemplate,
        &kMessageListTemplate,
    };
    return templates;
}
