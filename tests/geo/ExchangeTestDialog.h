#pragma once

#include <functional>

#include "framework/CDialog.h"

enum ExchangeTestControlId : int {
    IDC_FIRST_EDIT = 1201,
    IDC_SECOND_EDIT = 1202,
};

// A dialog with two edits whose exchange the test supplies.
class CExchangeTestDlg : public CDialog {
public:
    CExchangeTestDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    std::function<void(CDataExchange*)> m_exchange;
};
