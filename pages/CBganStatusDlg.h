#pragma once

#include <span>
#include <string>

#include "decode/BganStatusFields.h"
#include "decode/BitSource.h"
#include "decode/Payload.h"
#include "pages/CResultPage.h"

// The page under "ZEB-3 && Up" that shows a BGAN status message.
class CBganStatusDlg : public CResultPage {
public:
    explicit CBganStatusDlg(CDialog* parent = nullptr);
    ~CBganStatusDlg() override;

    // True for a BGAN status message, whose values then replace the page's;
    // any other payload leaves them. Either way the fields are written again.
    bool Decode(const Payload& payload);
    // As Decode, for a message already decoded: a BGAN status message's
    // values replace the page's, and the fields are written again.
    void Show(const DecodedMessage& message) override;

    const BganStatusFields& Fields() const { return m_status; }

    void DoDataExchange(CDataExchange* pDX) override;
    std::span<const MessageMapEntry> GetMessageMap() const override;
    const char* GetRuntimeClassName() const override;

protected:
    BitSource SourceIn(const Payload& payload, int id) const override;

private:
    BganStatusFields m_status;
};
