#pragma once

#include <functional>
#include <span>
#include <vector>

#include "pages/CZeb3DecodeDlg.h"

// The report page as the main window holds it: the window hears of every
// read of a bias entry, so that what follows the bias beyond the page (the
// message list's positions) follows it at once.
class CMainZeb3Page : public CZeb3DecodeDlg {
public:
    CMainZeb3Page(CDialog* parent, std::function<void()> onBiasRead);

    // The page's own table, with each entry that reads a bias on leaving
    // it followed by the window's notice.
    std::span<const MessageMapEntry> GetMessageMap() const override;
    void OnOK() override;

private:
    std::function<void()> m_onBiasRead;
    mutable std::vector<MessageMapEntry> m_entries;
};
