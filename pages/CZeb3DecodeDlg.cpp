#include "pages/CZeb3DecodeDlg.h"

#include "framework/CDataExchange.h"
#include "framework/DataExchangeRoutines.h"
#include "geo/exchange/CoordinateExchange.h"
#include "geo/exchange/TextPrecisionExchange.h"
#include "pages/ControlList.h"
#include "pages/Zeb3ControlGroups.h"
#include "pages/Zeb3ControlSources.h"
#include "res/ResourceIds.h"
#include "res/Zeb3DecodeIds.h"

namespace {

constexpr int kBatteryLifeDecimals = 2;

}  // namespace

CZeb3DecodeDlg::CZeb3DecodeDlg(CDialog* parent) : CResultPage(IDD_ZEB3_DECODE, parent) {}

CZeb3DecodeDlg::~CZeb3DecodeDlg() = default;

bool CZeb3DecodeDlg::Decode(const Payload& payload) {
    DecodedMessage message;
    message.payload = payload;
    message.zeb3 = m_report;
    message.zeb3Outcome = Zeb3ReportDecoder::Decode(payload, message.zeb3);
    Show(message);
    return message.zeb3Outcome.isReport;
}

void CZeb3DecodeDlg::Show(const DecodedMessage& message) {
    m_report = message.zeb3;
    m_kind = message.zeb3Outcome.kind;
    ApplyGroups<Zeb3Group>(*this, zeb3_controls::kGroups, message.zeb3Outcome.groups);
    const BatteryArrangement battery = message.zeb3Outcome.battery;
    if (battery != BatteryArrangement::Unchanged) ShowBatteryArrangement(battery);
    UpdateData(false);
    SetShownPayload(message.payload);
}

void CZeb3DecodeDlg::ShowBatteryArrangement(BatteryArrangement arrangement) {
    ShowControls(*this, zeb3_controls::kBatteryArea, false);
    for (const auto& [shown, controls] : zeb3_controls::kArrangements)
        if (shown == arrangement) ShowControls(*this, controls, true);
    m_batteryArrangement = arrangement;
}

// Only the four edits that take typing are read back. The others show values
// whose text need not read back as the value (a latitude of 90 degrees or
// more shows as 0, a longitude of 180 or more does not parse), so reading
// them would corrupt the report or prompt for a box the operator cannot edit.
void CZeb3DecodeDlg::DoDataExchange(CDataExchange* pDX) {
    ExchangeEntries(pDX);
    if (!pDX->m_bSaveAndValidate) WriteReport(pDX);
}

void CZeb3DecodeDlg::ExchangeEntries(CDataExchange* pDX) {
    DDX_Latitude(pDX, IDC_BIAS_LATITUDE, m_report.m_biasLatitude);
    DDX_Longitude(pDX, IDC_BIAS_LONGITUDE, m_report.m_biasLongitude);
    DDX_Text(pDX, IDC_DATE_TIME, m_report.m_dateTime);
    DDX_Text(pDX, IDC_SEQUENCE_NUMBER, m_report.m_sequenceNumber);
}

void CZeb3DecodeDlg::WriteReport(CDataExchange* pDX) {
    Zeb3ReportFields& r = m_report;
    DDX_Check(pDX, IDC_POWER_FAULT, r.m_powerFault);
    DDX_Check(pDX, IDC_ANTENNA_LOST, r.m_antennaLost);
    DDX_Check(pDX, IDC_MOTE_FAULT, r.m_moteFault);
    DDX_Text(pDX, IDC_CC_CONFIRMATION, r.m_ccConfirmation);
    DDX_Check(pDX, IDC_GPS_FAULT, r.m_gpsFault);
    DDX_Check(pDX, IDC_MODEM_FAULT, r.m_modemFault);
    DDX_Check(pDX, IDC_MOTION_DETECTED, r.m_motionDetected);
    DDX_Latitude(pDX, IDC_ADJUSTED_LATITUDE, r.m_adjustedLatitude);
    DDX_Latitude(pDX, IDC_RAW_LATITUDE, r.m_rawLatitude);
    DDX_Longitude(pDX, IDC_ADJUSTED_LONGITUDE, r.m_adjustedLongitude);
    DDX_Check(pDX, IDC_PREV_SUPPRESSED, r.m_prevSuppressed);
    DDX_Check(pDX, IDC_TAMPER, r.m_tamper);
    DDX_Check(pDX, IDC_TRIGGER1, r.m_trigger1);
    DDX_Check(pDX, IDC_TRIGGER2, r.m_trigger2);
    DDX_Check(pDX, IDC_TRIGGER3, r.m_trigger3);
    DDX_Check(pDX, IDC_TRIGGER4, r.m_trigger4);
    DDX_Longitude(pDX, IDC_RAW_LONGITUDE, r.m_rawLongitude);
    DDX_Check(pDX, IDC_POSITION_SCHEDULED, r.m_positionScheduled);
    DDX_Check(pDX, IDC_BIT_SCHEDULED, r.m_bitScheduled);
    DDX_Check(pDX, IDC_COMMANDED, r.m_commanded);
    DDX_Check(pDX, IDC_POWER_ON, r.m_powerOn);
    DDX_Text(pDX, IDC_BATTERY_LEVEL, r.m_batteryLevel);
    DDX_Text(pDX, IDC_SATELLITE_COUNT, r.m_satelliteCount);
    WriteBatteryValue(pDX);
    DDX_Check(pDX, IDC_VALID, r.m_valid);
    DDX_Check(pDX, IDC_REJECTED, r.m_rejected);
}

// The value edit of the arrangement on screen, so what is visible is always
// this report's value and never one a hidden edit kept from an earlier one.
void CZeb3DecodeDlg::WriteBatteryValue(CDataExchange* pDX) {
    switch (m_batteryArrangement) {
        case BatteryArrangement::BatteryLife:
            DDX_TextPrecision(pDX, IDC_BATTERY_LIFE, m_report.m_batteryLifeDays, kBatteryLifeDecimals);
            break;
        case BatteryArrangement::TransmitCount:
            DDX_Text(pDX, IDC_TRANSMIT_COUNT, m_report.m_transmitCount);
            break;
        case BatteryArrangement::LevelAndRate:
        case BatteryArrangement::Unchanged:
            DDX_Text(pDX, IDC_DISCHARGE_RATE, m_report.m_dischargeRate);
            break;
    }
}

// Leaving a bias edit takes the new bias and recomputes the adjusted
// position. A page a tab switch has taken from the screen reads nothing here:
// the switch has read it (LeavePage), and a hidden page must not prompt.
void CZeb3DecodeDlg::LeaveBias() {
    if (IsWindowVisible()) UpdateData(true);
    ApplyBias();
}

bool CZeb3DecodeDlg::BiasHasFocus() const {
    const int focused = GetFocusedControl();
    return focused == IDC_BIAS_LATITUDE || focused == IDC_BIAS_LONGITUDE;
}

bool CZeb3DecodeDlg::LeavePage() {
    if (!BiasHasFocus()) return true;
    return ReadPage();
}

void CZeb3DecodeDlg::OnOK() {
    if (BiasHasFocus()) ReadPage();
    else UpdateData(true);
}

// A read that stops at a bad entry has taken the entries before it, the
// biases first. Those biases move the adjusted position at once, as a read
// that succeeds would, so a bad date further down never holds back a bias
// the operator typed; the entry that failed keeps its text to be corrected.
bool CZeb3DecodeDlg::ReadPage() {
    if (UpdateData(true)) {
        ApplyBias();
        return true;
    }
    Zeb3ReportDecoder::ApplyBias(m_kind, m_report);
    const int failed = GetFocusedControl();
    CDataExchange dx(this, false);
    if (failed != IDC_BIAS_LATITUDE) DDX_Latitude(&dx, IDC_BIAS_LATITUDE, m_report.m_biasLatitude);
    if (failed != IDC_BIAS_LONGITUDE) DDX_Longitude(&dx, IDC_BIAS_LONGITUDE, m_report.m_biasLongitude);
    DDX_Latitude(&dx, IDC_ADJUSTED_LATITUDE, m_report.m_adjustedLatitude);
    DDX_Longitude(&dx, IDC_ADJUSTED_LONGITUDE, m_report.m_adjustedLongitude);
    TellBiasTaken();
    return false;
}

// The adjusted position follows the decoder's rule, so an invalid fix stays
// invalid and a report without a position gets none from a bias. Both axes
// are worked out; the one not left keeps the bias it already had.
void CZeb3DecodeDlg::ApplyBias() {
    Zeb3ReportDecoder::ApplyBias(m_kind, m_report);
    UpdateData(false);
    TellBiasTaken();
}

// The window that holds the page shows the bias beyond it (the positions of
// its message list), so it hears of every bias the page takes.
void CZeb3DecodeDlg::TellBiasTaken() {
    if (CDialog* parent = GetParent()) parent->SendCommand(ID_BIAS_TAKEN);
}

void CZeb3DecodeDlg::OnEnSetfocusBiasLatitude() {
    SelectAllText(IDC_BIAS_LATITUDE);
}

void CZeb3DecodeDlg::OnEnSetfocusBiasLongitude() {
    SelectAllText(IDC_BIAS_LONGITUDE);
}

void CZeb3DecodeDlg::OnEnKillfocusBiasLatitude() {
    LeaveBias();
}

void CZeb3DecodeDlg::OnEnKillfocusBiasLongitude() {
    LeaveBias();
}

std::span<const MessageMapEntry> CZeb3DecodeDlg::GetMessageMap() const {
    using Map = MessageMap<CZeb3DecodeDlg>;
    static const MessageMapEntry kEntries[] = {
        Map::EditSetFocus(IDC_BIAS_LATITUDE, &CZeb3DecodeDlg::OnEnSetfocusBiasLatitude),
        Map::EditSetFocus(IDC_BIAS_LONGITUDE, &CZeb3DecodeDlg::OnEnSetfocusBiasLongitude),
        Map::EditKillFocus(IDC_BIAS_LATITUDE, &CZeb3DecodeDlg::OnEnKillfocusBiasLatitude),
        Map::EditKillFocus(IDC_BIAS_LONGITUDE, &CZeb3DecodeDlg::OnEnKillfocusBiasLongitude),
        Map::CommandRange(IDC_FIRST_INDICATOR, IDC_LAST_INDICATOR, &CZeb3DecodeDlg::RestoreChecks),
    };
    return kEntries;
}

BitSource CZeb3DecodeDlg::SourceIn(const Payload& payload, int id) const {
    const auto key = FindSource<Zeb3Field>(zeb3_controls::kSources, id);
    return key ? Zeb3BitSources::Of(payload, key->field) : BitSource();
}

const char* CZeb3DecodeDlg::GetRuntimeClassName() const {
    return "CZeb3DecodeDlg";
}
