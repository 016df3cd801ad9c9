#pragma once

#include <optional>
#include <span>
#include <string>

#include "decode/BganStatusFields.h"
#include "decode/BitSource.h"
#include "decode/Payload.h"
#include "framework/CDialog.h"
#include "report/DecodedMessage.h"

// The page under "ZEB-3 && Up" that shows a BGAN status message.
class CBganStatusDlg : public CDialog {
public:
    explicit CBganStatusDlg(CDialog* parent = nullptr);
    ~CBganStatusDlg() override;

    // True for a BGAN status message, whose values then replace the page's;
    // any other payload leaves them. Either way the fields are written again.
    bool Decode(const Payload& payload);
    // As Decode, for a message already decoded: a BGAN status message's
    // values replace the page's, and the fields are written again.
    void Show(const DecodedMessage& message);

    const BganStatusFields& Fields() const { return m_status; }
    // The bits control `id` shows a value of, for the status message on show;
    // empty before a decode and for a control that shows no decoded value.
    BitSource SourceOf(int id) const;
    std::string OnNeedToolTipText(int id) const override;

    void DoDataExchange(CDataExchange* pDX) override;
    std::span<const MessageMapEntry> GetMessageMap() const override;
    const char* GetRuntimeClassName() const override;

private:
    void OnIndicatorClicked(unsigned id);

    BganStatusFields m_status;
    // The payload whose values the page shows; none before a decode.
    std::optional<Payload> m_shownPayload;
};
