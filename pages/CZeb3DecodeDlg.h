#pragma once

#include <optional>
#include <span>
#include <string>

#include "decode/BitSource.h"
#include "decode/Payload.h"
#include "decode/Zeb3ReportDecoder.h"
#include "decode/Zeb3ReportFields.h"
#include "pages/CResultPage.h"

// The page under "ZEB-3 && Up" that shows a ZEB-3 report. Its one input is
// the operator's bias position, subtracted from every reported position.
class CZeb3DecodeDlg : public CResultPage {
public:
    explicit CZeb3DecodeDlg(CDialog* parent = nullptr);
    ~CZeb3DecodeDlg() override;

    // Decodes `payload` with the bias the page holds and shows it. False
    // when the payload is no ZEB-3 report; the page is then left cleared.
    bool Decode(const Payload& payload);
    // Takes the report fields of `message`, decoded with the bias the page
    // holds, enables the groups of the report's kind, arranges the battery
    // area and writes every field to the controls.
    void Show(const DecodedMessage& message) override;

    const Zeb3ReportFields& Fields() const { return m_report; }

    // Reads the bias edit that has the focus, as leaving it does, before the
    // page goes from the screen. False when its text does not read: the
    // operator has been prompted, and the focus is back in the edit.
    bool LeavePage();
    // Enter reads the page, and a bias edit as leaving it does; the page
    // stays on show.
    void OnOK() override;

    void DoDataExchange(CDataExchange* pDX) override;
    std::span<const MessageMapEntry> GetMessageMap() const override;
    const char* GetRuntimeClassName() const override;

protected:
    BitSource SourceIn(const Payload& payload, int id) const override;

private:
    void ExchangeEntries(CDataExchange* pDX);
    void WriteReport(CDataExchange* pDX);
    void WriteBatteryValue(CDataExchange* pDX);
    void ShowBatteryArrangement(BatteryArrangement arrangement);
    void LeaveBias();
    bool ReadPage();
    void TellBiasTaken();
    void ApplyBias();
    bool BiasHasFocus() const;

    void OnEnSetfocusBiasLatitude();
    void OnEnSetfocusBiasLongitude();
    void OnEnKillfocusBiasLatitude();
    void OnEnKillfocusBiasLongitude();

    Zeb3ReportFields m_report;
    // The arrangement on screen; its one value edit is the one exchanged.
    BatteryArrangement m_batteryArrangement = BatteryArrangement::LevelAndRate;
    // The kind of the report on show, whose rule a new bias follows.
    Zeb3Kind m_kind = Zeb3Kind::NotAReport;
};
