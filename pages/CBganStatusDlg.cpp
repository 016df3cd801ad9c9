/*
 * Shows a decoded BGAN status on a dialog page. Decode wraps a raw payload in a message and hands
 * it to Show, which copies the status into m_status and has UpdateData write the controls through
 * DoDataExchange. SourceIn works apart from m_status: it finds a control's source from the payload
 * it is given and the shared table.
 */
#include "pages/CBganStatusDlg.h"

#include "decode/BganStatusDecoder.h"
#include "framework/CDataExchange.h"
#include "framework/DataExchangeRoutines.h"
#include "pages/BganControlSources.h"
#include "geo/exchange/TextPrecisionExchange.h"
#include "res/BganStatusIds.h"
#include "res/ResourceIds.h"

namespace {

constexpr int kVoltageDecimals = 1;

}  // namespace

CBganStatusDlg::CBganStatusDlg(CDialog* parent) : CResultPage(IDD_BGAN_STATUS, parent) {}

CBganStatusDlg::~CBganStatusDlg() = default;

bool CBganStatusDlg::Decode(const Payload& payload) {
    DecodedMessage message;
    message.payload = payload;
    // The page is set only after a successful decode; Show and the return value both go by it to
    // tell whether message.bgan holds a status.
    if (BganStatusDecoder::Decode(payload, message.bgan)) message.page = ResultPage::BganStatus;
    Show(message);
    return message.page == ResultPage::BganStatus;
}

void CBganStatusDlg::Show(const DecodedMessage& message) {
    // A message for another page leaves the earlier status and payload in place, and the controls
    // are written from that status again.
    if (message.page == ResultPage::BganStatus) {
        m_status = message.bgan;
        SetShownPayload(message.payload);
    }
    UpdateData(false);
}

// Written only: every control displays, so Enter has nothing to read.
void CBganStatusDlg::DoDataExchange(CDataExchange* pDX) {
    if (pDX->m_bSaveAndValidate) return;
    BganStatusFields& s = m_status;
    DDX_Text(pDX, IDC_ARM_ON_TIME, s.m_armOnTime);
    DDX_Text(pDX, IDC_COOLER_ON_TIME, s.m_coolerOnTime);
    DDX_Text(pDX, IDC_CONNECTION_STATUS, s.m_connectionStatus);
    DDX_Text(pDX, IDC_SIGNAL_STRENGTH, s.m_signalStrength);
    DDX_TextPrecision(pDX, IDC_VOLTAGE, s.m_voltage, kVoltageDecimals);
    DDX_Text(pDX, IDC_TRIGGER_COUNT, s.m_triggerCount);
    DDX_Text(pDX, IDC_DOWNLINK_COUNT, s.m_downlinkCount);
    DDX_Check(pDX, IDC_ORIGINATED_BY_BGAN, s.m_originatedByBgan);
    DDX_Check(pDX, IDC_INTERNAL_SUPPLY_ACTIVE, s.m_internalSupplyActive);
    DDX_Check(pDX, IDC_ARM_FAIL, s.m_armFail);
    DDX_Check(pDX, IDC_ANTENNA_LOSS, s.m_antennaLoss);
    DDX_Check(pDX, IDC_MOTION, s.m_motion);
    DDX_Check(pDX, IDC_BGAN_TAMPER, s.m_tamper);
    // Audio bit 0 goes to IDC_AUDIO_FIRST_BIT and bit 3 to the id 3 above it, so these ids have to
    // stay consecutive.
    for (std::size_t bit = 0; bit < BganStatusFields::kAudioBitCount; ++bit)
        DDX_Check(pDX, IDC_AUDIO_FIRST_BIT + static_cast<int>(bit), s.m_audioBits[bit]);
}

std::span<const MessageMapEntry> CBganStatusDlg::GetMessageMap() const {
    using Map = MessageMap<CBganStatusDlg>;
    // Static, because the returned span only points at the entries and is used after this call
    // ends.
    static const MessageMapEntry kEntries[] = {
        Map::CommandRange(IDC_ORIGINATED_BY_BGAN, IDC_BGAN_TAMPER, &CBganStatusDlg::RestoreChecks),
        Map::CommandRange(IDC_MOTION, IDC_MOTION, &CBganStatusDlg::RestoreChecks),
    };
    return kEntries;
}

BitSource CBganStatusDlg::SourceIn(const Payload& payload, int id) const {
    const auto key = FindSource<BganField>(bgan_controls::kSources, id);
    // An id without a row gives a default BitSource. The index tells apart the audio controls,
    // which share one row.
    return key ? BganBitSources::Of(payload, key->field, key->index) : BitSource();
}

const char* CBganStatusDlg::GetRuntimeClassName() const {
    return "CBganStatusDlg";
}
