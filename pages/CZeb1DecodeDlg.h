#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "decode/BitSource.h"
#include "decode/Payload.h"
#include "decode/Zeb1MessageFields.h"
#include "pages/CResultPage.h"

// The page under "ZEB-1" that shows the payload read as a ZEB-1 message.
// Every control displays; only the groups of the message's kind are enabled.
class CZeb1DecodeDlg : public CResultPage {
public:
    explicit CZeb1DecodeDlg(CDialog* parent = nullptr);
    ~CZeb1DecodeDlg() override;

    // Every payload is a ZEB-1 message: decodes it as one and shows it.
    // Returns true.
    bool Decode(const Payload& payload);
    // Takes the ZEB-1 reading of `message`, enables the groups of its kind
    // and writes the fields to the controls.
    void Show(const DecodedMessage& message) override;

    const Zeb1MessageFields& Fields() const { return m_message; }

    void DoDataExchange(CDataExchange* pDX) override;
    std::span<const MessageMapEntry> GetMessageMap() const override;
    const char* GetRuntimeClassName() const override;

protected:
    BitSource SourceIn(const Payload& payload, int id) const override;

private:
    void ExchangeAlarmStatus(CDataExchange* pDX);
    void ExchangeSetup(CDataExchange* pDX);

    Zeb1MessageFields m_message;
};
