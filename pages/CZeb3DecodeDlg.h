#pragma once

#include <span>

#include "decode/Payload.h"
#include "decode/Zeb3ReportDecoder.h"
#include "decode/Zeb3ReportFields.h"
#include "framework/CDialog.h"
#include "pages/ControlSources.h"

// The page under "ZEB-3 && Up" that shows a ZEB-3 report. Its one input is
// the operator's bias position, subtracted from every reported position.
class CZeb3DecodeDlg : public CDialog {
public:
    explicit CZeb3DecodeDlg(CDialog* parent = nullptr);
    ~CZeb3DecodeDlg() override;

    // Fills the report fields from `payload` with the bias the page holds,
    // enables the groups of the report's kind, arranges the battery area and
    // writes every field to the controls. False when the payload is no
    // ZEB-3 report; the page is then left cleared.
    bool Decode(const Payload& payload);

    // Every report field back to its cleared value; the bias stays.
    void ResetFields();
    // Enables or disables each listed control, in list order.
    void EnableGroup(std::span<const int> controls, bool enable);

    const Zeb3ReportFields& Fields() const { return m_report; }
    // Where the shown values come from.
    const ControlSources& Sources() const { return m_sources; }

    void DoDataExchange(CDataExchange* pDX) override;
    std::span<const MessageMapEntry> GetMessageMap() const override;
    const char* GetRuntimeClassName() const override;

private:
    enum class Axis { Latitude, Longitude };

    void ExchangeEntries(CDataExchange* pDX);
    void WriteReport(CDataExchange* pDX);
    void WriteBatteryValue(CDataExchange* pDX);
    void ShowBatteryArrangement(BatteryArrangement arrangement);
    void LeaveBias(Axis axis);

    void OnEnSetfocusBiasLatitude();
    void OnEnSetfocusBiasLongitude();
    void OnEnKillfocusBiasLatitude();
    void OnEnKillfocusBiasLongitude();
    void OnIndicatorClicked(unsigned id);

    Zeb3ReportFields m_report;
    ControlSources m_sources;
    // The arrangement on screen; its one value edit is the one exchanged.
    BatteryArrangement m_batteryArrangement = BatteryArrangement::LevelAndRate;
};
