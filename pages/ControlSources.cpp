/*
 * Describes a control's bits only after the source, enabled and visible tests have all passed, in
 * that order.
 */
#include "pages/ControlSources.h"

#include "framework/CDialog.h"

std::string SourceToolTip(const CDialog& page, int id, const BitSource& source, const Payload& payload) {
    if (source.Empty() || !page.IsControlEnabled(id) || !page.IsControlVisible(id)) return {};
    return source.Describe(payload);
}
