/*
 * Turns a payload into ZEB-1 fields and puts them on the page. Decode builds a message and passes
 * it to Show, which also accepts one decoded elsewhere, so both ways share the same steps. Show
 * stores the fields, sets which groups are enabled, has UpdateData write the controls through
 * DoDataExchange, and then records the payload. SourceIn later traces a control back to bits of
 * that recorded payload, so fields and payload must come from the same message.
 */
#include "pages/CZeb1DecodeDlg.h"

#include "framework/CDataExchange.h"
#include "framework/DataExchangeRoutines.h"
#include "geo/exchange/CoordinateExchange.h"
#include "pages/ControlList.h"
#include "pages/Zeb1ControlGroups.h"
#include "pages/Zeb1ControlSources.h"
#include "res/ResourceIds.h"
#include "res/Zeb3DecodeIds.h"

CZeb1DecodeDlg::CZeb1DecodeDlg(CDialog* parent) : CResultPage(IDD_ZEB1_DECODE, parent) {}

CZeb1DecodeDlg::~CZeb1DecodeDlg() = default;

bool CZeb1DecodeDlg::Decode(const Payload& payload) {
    // Decoding starts from a new message rather than from m_message, so no value of an earlier
    // payload carries over.
    DecodedMessage message;
    message.payload = payload;
    message.zeb1Outcome = Zeb1MessageDecoder::Decode(payload, message.zeb1);
    Show(message);
    return true;
}

void CZeb1DecodeDlg::Show(const DecodedMessage& message) {
    // The fields must be stored before UpdateData(false), since the exchange writes from m_message
    // and not from the message passed in.
    m_message = message.zeb1;
    ApplyGroups<Zeb1Group>(*this, zeb1_controls::kGroups, message.zeb1Outcome.groups);
    UpdateData(false);
    SetShownPayload(message.payload);
}

// The fields in their declared order, written only. Every control displays,
// and some values do not read back as themselves (a latitude of 90 degrees
// shows as 0, a longitude of 180 does not parse), so Enter reads nothing
// rather than spoil a field or prompt for a box the operator cannot edit.
void CZeb1DecodeDlg::DoDataExchange(CDataExchange* pDX) {
    if (pDX->m_bSaveAndValidate) return;
    DDX_Text(pDX, IDC_GEO_FENCE_ZONE, m_message.m_geoFenceZone);
    DDX_Text(pDX, IDC_GPS_FAIL_COUNT, m_message.m_gpsFailCount);
    DDX_Check(pDX, IDC_FIX_3D, m_message.m_fix3D);
    DDX_Latitude(pDX, IDC_ZEB1_LATITUDE, m_message.m_latitude);
    DDX_Longitude(pDX, IDC_ZEB1_LONGITUDE, m_message.m_longitude);
    ExchangeAlarmStatus(pDX);
    DDX_Text(pDX, IDC_USER_DATA, m_message.m_userData);
    ExchangeSetup(pDX);
}

void CZeb1DecodeDlg::ExchangeAlarmStatus(CDataExchange* pDX) {
    // Control ids are computed as the first alarm's id plus the index, so each of these id runs
    // must stay consecutive and in alarm order: index 2 writes m_alarmLevel[2] to IDC_ALARM1_LEVEL
    // + 2.
    for (int alarm = 0; alarm < static_cast<int>(Zeb1MessageFields::kAlarmCount); ++alarm) {
        const auto index = static_cast<std::size_t>(alarm);
        DDX_Check(pDX, IDC_ALARM1_TRIGGERED + alarm, m_message.m_alarmTriggered[index]);
        DDX_Text(pDX, IDC_ALARM1_LEVEL + alarm, m_message.m_alarmLevel[index]);
        DDX_Check(pDX, IDC_ALARM1_MISSED + alarm, m_message.m_alarmMissed[index]);
    }
}

void CZeb1DecodeDlg::ExchangeSetup(CDataExchange* pDX) {
    // Channel ids follow the same scheme, with index 0 at IDC_RF_CHANNEL_A itself.
    for (int channel = 0; channel < static_cast<int>(Zeb1MessageFields::kChannelCount); ++channel)
        DDX_Check(pDX, IDC_RF_CHANNEL_A + channel, m_message.m_rfChannel[static_cast<std::size_t>(channel)]);
    DDX_Text(pDX, IDC_TRANSMIT_POWER, m_message.m_transmitPower);
    DDX_Text(pDX, IDC_ZEB1_TRANSMIT_COUNT, m_message.m_transmitCount);
    DDX_Text(pDX, IDC_MIN_INTERVAL, m_message.m_minInterval);
    DDX_Text(pDX, IDC_MAX_INTERVAL, m_message.m_maxInterval);
    for (int alarm = 0; alarm < static_cast<int>(Zeb1MessageFields::kAlarmCount); ++alarm)
        DDX_Text(pDX, IDC_ALARM1_CONDITION + alarm, m_message.m_alarmCondition[static_cast<std::size_t>(alarm)]);
    for (int alarm = 0; alarm < static_cast<int>(Zeb1MessageFields::kAlarmCount); ++alarm)
        DDX_Text(pDX, IDC_ALARM1_MODE + alarm, m_message.m_alarmMode[static_cast<std::size_t>(alarm)]);
    DDX_Text(pDX, IDC_GEO_FENCE_ZONES, m_message.m_geoFenceZones);
    DDX_Text(pDX, IDC_RAS_ZONES, m_message.m_rasZones);
}

std::span<const MessageMapEntry> CZeb1DecodeDlg::GetMessageMap() const {
    using Map = MessageMap<CZeb1DecodeDlg>;
    // The table is static because the returned span only refers to it; a local array would be gone
    // once the function returns.
    static const MessageMapEntry kEntries[] = {
        Map::CommandRange(IDC_FIRST_INDICATOR, IDC_LAST_INDICATOR, &CZeb1DecodeDlg::RestoreChecks),
    };
    return kEntries;
}

BitSource CZeb1DecodeDlg::SourceIn(const Payload& payload, int id) const {
    const auto key = FindSource<Zeb1Field>(zeb1_controls::kSources, id);
    // The index picks the element within a counted row: IDC_ALARM1_LEVEL + 1 asks for AlarmLevel
    // at index 1. An unlisted control gets an empty source.
    return key ? Zeb1BitSources::Of(payload, key->field, key->index) : BitSource();
}

const char* CZeb1DecodeDlg::GetRuntimeClassName() const {
    return "CZeb1DecodeDlg";
}
