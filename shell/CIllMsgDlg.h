#pragma once

#include "framework/CDialog.h"

// The page under "ZEB-3 && Up" for a payload that is neither a ZEB-3 report
// nor a BGAN status message: it only says so.
class CIllMsgDlg : public CDialog {
public:
    explicit CIllMsgDlg(CDialog* parent = nullptr);

    const char* GetRuntimeClassName() const override;
};
