#pragma once

#include "framework/CDialog.h"

// The About box: the application icon and the version text.
class CAboutDlg : public CDialog {
public:
    CAboutDlg();

    void DoDataExchange(CDataExchange* pDX) override;
    const char* GetRuntimeClassName() const override;
};
