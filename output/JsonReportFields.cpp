// The "zeb1", "zeb3" and "bgan" objects of a JSON report, every field of the
// page in the page's order.
#include <ostream>

#include "output/JsonReport.h"
#include "report/ShownText.h"

namespace {

// These strings are values in the report's format, so renaming an enumerator leaves them alone but
// editing one changes the output. The switch has no default, which lets a compiler warn when a new
// kind is not handled.
const char* KindKey(Zeb3Kind kind) {
    switch (kind) {
        case Zeb3Kind::Combined: return "combined";
        case Zeb3Kind::Bit: return "bit";
        case Zeb3Kind::Position: return "position";
        case Zeb3Kind::CcConfirmation: return "ccConfirmation";
        case Zeb3Kind::Beacon: return "beacon";
        case Zeb3Kind::NotAReport: break;
    }
    // NotAReport arrives here and gives an empty string, so its "kind" is still a JSON string and
    // not null.
    return "";
}

// Null for a report that leaves the arrangement as it is.
const char* BatteryKey(BatteryArrangement battery) {
    switch (battery) {
        case BatteryArrangement::LevelAndRate: return "levelAndRate";
        case BatteryArrangement::TransmitCount: return "transmitCount";
        case BatteryArrangement::BatteryLife: return "batteryLife";
        case BatteryArrangement::Unchanged: break;
    }
    // A null pointer, not an empty string: Zeb3 tests for it and writes JSON null.
    return nullptr;
}

}  // namespace

// Comparing with 0 lets one template serve bool and integer arrays: {0, 2, 1} becomes
// [false,true,true].
template <typename Value, std::size_t Count>
void JsonReport::Flags(const std::array<Value, Count>& flags) {
    m_writer.StartArray();
    for (Value flag : flags) m_writer.Bool(flag != 0);
    m_writer.EndArray();
}

// An empty text is not skipped, so an element's index in JSON is its index in the field.
template <std::size_t Count>
void JsonReport::Texts(const std::array<std::string, Count>& texts) {
    m_writer.StartArray();
    for (const std::string& text : texts) Text(text);
    m_writer.EndArray();
}

// RapidJSON's writer takes names and values in turn, so each Key needs exactly one value or one
// whole array after it. Members appear in the order of these calls.
void JsonReport::Zeb1(const Zeb1Outcome& outcome, const Zeb1MessageFields& fields) {
    m_writer.StartObject();
    // A number here, whereas Zeb3 writes its kind as a name.
    Number("kind", outcome.kind);
    Key("latitude");
    Latitude(fields.m_latitude);
    Key("longitude");
    Longitude(fields.m_longitude);
    Number("geoFenceZone", fields.m_geoFenceZone);
    Number("gpsFailCount", fields.m_gpsFailCount);
    Flag("fix3D", fields.m_fix3D);
    Key("alarmTriggered");
    Flags(fields.m_alarmTriggered);
    Key("alarmLevel");
    // Written out as integers because Flags would turn a level of 3 into true.
    m_writer.StartArray();
    for (std::int32_t level : fields.m_alarmLevel) m_writer.Int(level);
    m_writer.EndArray();
    Key("alarmMissed");
    Flags(fields.m_alarmMissed);
    Key("userData");
    Text(fields.m_userData);
    Key("rfChannel");
    Flags(fields.m_rfChannel);
    Key("transmitPower");
    Text(fields.m_transmitPower);
    Number("transmitCount", fields.m_transmitCount);
    Number("minInterval", fields.m_minInterval);
    Number("maxInterval", fields.m_maxInterval);
    Key("alarmCondition");
    Texts(fields.m_alarmCondition);
    Key("alarmMode");
    Texts(fields.m_alarmMode);
    // Not the geoFenceZone written further up: the two keys differ by one letter and read separate
    // fields.
    Number("geoFenceZones", fields.m_geoFenceZones);
    Number("rasZones", fields.m_rasZones);
    m_writer.EndObject();
}

// Members are written whatever the kind or groups, so a beacon's object has the same keys as a
// position report's. A reader has to look at "kind" and "groups" to see what the report was.
void JsonReport::Zeb3(int type, const Zeb3Outcome& outcome, const Zeb3ReportFields& fields) {
    m_writer.StartObject();
    Number("type", type);
    Key("kind");
    m_writer.String(KindKey(outcome.kind));
    Key("groups");
    m_writer.StartArray();
    // The names come from ShownText, so a change of wording there changes these JSON values too.
    for (Zeb3Group group : outcome.groups) m_writer.String(ShownText::GroupName(group));
    m_writer.EndArray();
    Key("battery");
    // The key is already out, so both branches must write a value; String cannot take the null
    // pointer that BatteryKey may return.
    if (const char* battery = BatteryKey(outcome.battery)) m_writer.String(battery);
    else m_writer.Null();
    Flag("tamper", fields.m_tamper);
    Flag("powerOn", fields.m_powerOn);
    Flag("bitScheduled", fields.m_bitScheduled);
    Flag("commanded", fields.m_commanded);
    Flag("powerFault", fields.m_powerFault);
    Flag("gpsFault", fields.m_gpsFault);
    Flag("modemFault", fields.m_modemFault);
    Flag("moteFault", fields.m_moteFault);
    Number("batteryLevel", fields.m_batteryLevel);
    Number("dischargeRate", fields.m_dischargeRate);
    Number("transmitCount", fields.m_transmitCount);
    Key("batteryLifeDays");
    // Double keeps a decimal point, so 12 days reads 12.0 and the member stays recognisable as a
    // real number.
    m_writer.Double(fields.m_batteryLifeDays);
    // The raw, bias and adjusted pairs are each copied from their own fields; no sum is made here,
    // so they agree only as far as the decoded fields do.
    Key("rawLatitude");
    Latitude(fields.m_rawLatitude);
    Key("rawLongitude");
    Longitude(fields.m_rawLongitude);
    Key("biasLatitude");
    Latitude(fields.m_biasLatitude);
    Key("biasLongitude");
    Longitude(fields.m_biasLongitude);
    Key("adjustedLatitude");
    Latitude(fields.m_adjustedLatitude);
    Key("adjustedLongitude");
    Longitude(fields.m_adjustedLongitude);
    // The coordinates above do not depend on this flag: they are written even when it is false.
    Flag("valid", fields.m_valid);
    Flag("antennaLost", fields.m_antennaLost);
    Flag("prevSuppressed", fields.m_prevSuppressed);
    Flag("positionScheduled", fields.m_positionScheduled);
    Flag("motionDetected", fields.m_motionDetected);
    Flag("trigger1", fields.m_trigger1);
    Flag("trigger2", fields.m_trigger2);
    Flag("trigger3", fields.m_trigger3);
    Flag("trigger4", fields.m_trigger4);
    Number("satelliteCount", fields.m_satelliteCount);
    Key("ccConfirmation");
    Text(fields.m_ccConfirmation);
    Flag("rejected", fields.m_rejected);
    Key("dateTime");
    Text(fields.m_dateTime);
    Number("sequenceNumber", fields.m_sequenceNumber);
    m_writer.EndObject();
}

// Takes the fields alone, with no outcome beside them, so this object has no "kind" member as the
// other two have.
void JsonReport::Bgan(const BganStatusFields& fields) {
    m_writer.StartObject();
    Number("armOnTime", fields.m_armOnTime);
    Number("coolerOnTime", fields.m_coolerOnTime);
    Number("connectionStatus", fields.m_connectionStatus);
    Number("signalStrength", fields.m_signalStrength);
    Key("voltage");
    m_writer.Double(fields.m_voltage);
    Number("triggerCount", fields.m_triggerCount);
    Number("downlinkCount", fields.m_downlinkCount);
    Flag("originatedByBgan", fields.m_originatedByBgan);
    Flag("internalSupplyActive", fields.m_internalSupplyActive);
    Flag("armFail", fields.m_armFail);
    Flag("antennaLoss", fields.m_antennaLoss);
    Flag("motion", fields.m_motion);
    Flag("tamper", fields.m_tamper);
    // One boolean for each element, in the array's order, not a packed number.
    Key("audioBits");
    Flags(fields.m_audioBits);
    m_writer.EndObject();
}
