/*
 * Answers questions about a control's bits from the payload last passed to SetShownPayload; before
 * the first one, the source and the tooltip are both empty.
 */
#include "pages/CResultPage.h"

#include "pages/ControlSources.h"

CResultPage::CResultPage(int templateId, CDialog* parent) : CDialog(templateId, parent) {}

CResultPage::~CResultPage() = default;

BitSource CResultPage::SourceOf(int id) const {
    return m_shownPayload ? SourceIn(*m_shownPayload, id) : BitSource();
}

std::string CResultPage::OnNeedToolTipText(int id) const {
    return m_shownPayload ? SourceToolTip(*this, id, SourceOf(id), *m_shownPayload) : std::string();
}

// The id goes unused because UpdateData(false) rewrites the page from its fields, which puts back
// whichever box was toggled.
void CResultPage::RestoreChecks(unsigned) {
    UpdateData(false);
}
