#include "pages/ControlSources.h"

#include "framework/CDialog.h"

std::bitset<BitSource::kHexDigitCount> ControlSources::DigitsOf(int controlId) const {
    for (const auto& [id, source] : m_sources)
        if (id == controlId) return source.HexDigits();
    return {};
}

void ControlSources::ShowToolTips(CDialog& page, const Payload& payload) const {
    for (const auto& [id, source] : m_sources) {
        const bool described = !source.Empty() && page.IsControlEnabled(id) && page.IsControlVisible(id);
        page.SetControlToolTip(id, described ? source.Describe(payload) : std::string());
    }
}
