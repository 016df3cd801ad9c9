/*
 * Extends the ZEB-3 page so that its owner hears of each bias read: the inherited handler runs
 * first, then the callback, which therefore finds the new bias in the fields.
 */
#include "shell/CMainZeb3Page.h"

#include <utility>

CMainZeb3Page::CMainZeb3Page(CDialog* parent, std::function<void()> onBiasRead)
    : CZeb3DecodeDlg(parent), m_onBiasRead(std::move(onBiasRead)) {}

std::span<const MessageMapEntry> CMainZeb3Page::GetMessageMap() const {
    // Built on the first call and kept, because the returned span points into m_entries.
    if (!m_entries.empty()) return m_entries;
    for (const MessageMapEntry& entry : CZeb3DecodeDlg::GetMessageMap()) {
        MessageMapEntry own = entry;
        if (entry.kind == Notification::EditKillFocus)
            own.invoke = [this, read = entry.invoke](CDialog& dialog, unsigned id, long param) {
                read(dialog, id, param);
                m_onBiasRead();
            };
        m_entries.push_back(std::move(own));
    }
    return m_entries;
}

void CMainZeb3Page::OnOK() {
    CZeb3DecodeDlg::OnOK();
    m_onBiasRead();
}
