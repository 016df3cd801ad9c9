#pragma once

#include <span>

#include "decode/BganStatusFields.h"
#include "decode/Payload.h"
#include "framework/CDialog.h"
#include "pages/ControlSources.h"

// The page under "ZEB-3 && Up" that shows a BGAN status message.
class CBganStatusDlg : public CDialog {
public:
    explicit CBganStatusDlg(CDialog* parent = nullptr);
    ~CBganStatusDlg() override;

    // True for a BGAN status message, whose values then replace the page's;
    // any other payload leaves them. Either way the fields are written again.
    bool Decode(const Payload& payload);

    const BganStatusFields& Fields() const { return m_status; }
    // Where the shown values come from: those of the last status message.
    const ControlSources& Sources() const { return m_sources; }

    void DoDataExchange(CDataExchange* pDX) override;
    std::span<const MessageMapEntry> GetMessageMap() const override;
    const char* GetRuntimeClassName() const override;

private:
    void OnIndicatorClicked(unsigned id);

    BganStatusFields m_status;
    ControlSources m_sources;
};
