/*
 * Writes each result as one JSON object on a line of its own. WriteDecoded gathers the input, the
 * notification texts and the decoded fields, leaving each group of fields to a helper that returns
 * a Json value; WriteError writes a shorter object. Both end in WriteLine, the one place where
 * text is produced. The ordered JSON type keeps keys in the order in which they are listed, so
 * reordering the lists changes the output. No state is kept between calls.
 */
#include "cli/JsonReport.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/ShownText.h"

namespace {

using Json = nlohmann::ordered_json;

// Turns numeric flags into JSON booleans, any value but 0 being true: 0, 1, 2 gives
// [false,true,true]. Starting from Json::array() matters, since a default Json is null and would
// stay null if there were no flags.
template <typename Value, std::size_t Count>
Json Flags(const std::array<Value, Count>& flags) {
    Json array = Json::array();
    for (Value flag : flags) array.push_back(flag != 0);
    return array;
}

// Gives the stored integer beside its readable form, so a program can use the exact value without
// parsing the text. The braces make an object because each inner pair starts with a string; a list
// with any other element would become an array.
Json Latitude(std::int32_t value) {
    return Json{{"value", value}, {"text", ShownText::Latitude(value)}};
}

Json Longitude(std::int32_t value) {
    return Json{{"value", value}, {"text", ShownText::Longitude(value)}};
}

// The keys are the output's interface, so renaming a field in the struct should leave them as they
// are. Fields compared with 0 come out as booleans, and the other numbers as they are stored.
Json Zeb1Json(const Zeb1Outcome& outcome, const Zeb1MessageFields& fields) {
    return Json{
        {"kind", outcome.kind},
        {"latitude", Latitude(fields.m_latitude)},
        {"longitude", Longitude(fields.m_longitude)},
        {"geoFenceZone", fields.m_geoFenceZone},
        {"gpsFailCount", fields.m_gpsFailCount},
        {"fix3D", fields.m_fix3D != 0},
        {"alarmTriggered", Flags(fields.m_alarmTriggered)},
        {"alarmLevel", fields.m_alarmLevel},
        {"alarmMissed", Flags(fields.m_alarmMissed)},
        {"userData", fields.m_userData},
        {"rfChannel", Flags(fields.m_rfChannel)},
        {"transmitPower", fields.m_transmitPower},
        {"transmitCount", fields.m_transmitCount},
        {"minInterval", fields.m_minInterval},
        {"maxInterval", fields.m_maxInterval},
        {"alarmCondition", fields.m_alarmCondition},
        {"alarmMode", fields.m_alarmMode},
        {"geoFenceZones", fields.m_geoFenceZones},
        {"rasZones", fields.m_rasZones},
    };
}

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new kind. NotAReport, or a value outside the enumeration, gives an empty string rather than a
// null pointer, which could not be made into a JSON string.
const char* KindKey(Zeb3Kind kind) {
    switch (kind) {
        case Zeb3Kind::Combined: return "combined";
        case Zeb3Kind::Bit: return "bit";
        case Zeb3Kind::Position: return "position";
        case Zeb3Kind::CcConfirmation: return "ccConfirmation";
        case Zeb3Kind::Beacon: return "beacon";
        case Zeb3Kind::NotAReport: break;
    }
    return "";
}

// Returns Json rather than a C string so that Unchanged can be a real null, which a reader can
// tell from any arrangement's name.
Json BatteryKey(BatteryArrangement battery) {
    switch (battery) {
        case BatteryArrangement::LevelAndRate: return "levelAndRate";
        case BatteryArrangement::TransmitCount: return "transmitCount";
        case BatteryArrangement::BatteryLife: return "batteryLife";
        case BatteryArrangement::Unchanged: break;
    }
    return nullptr;
}

Json Zeb3Json(int type, const Zeb3Outcome& outcome, const Zeb3ReportFields& fields) {
    // Begins as an array so that a report without groups shows [] and not null.
    Json groups = Json::array();
    for (Zeb3Group group : outcome.groups) groups.push_back(ShownText::GroupName(group));
    // Every key is written whatever the kind of report, so the object has the same shape each
    // time; kind, groups and battery say how the report was read. The raw, bias and adjusted
    // positions stand side by side, each as value and text.
    return Json{
        {"type", type},
        {"kind", KindKey(outcome.kind)},
        {"groups", std::move(groups)},
        {"battery", BatteryKey(outcome.battery)},
        {"tamper", fields.m_tamper != 0},
        {"powerOn", fields.m_powerOn != 0},
        {"bitScheduled", fields.m_bitScheduled != 0},
        {"commanded", fields.m_commanded != 0},
        {"powerFault", fields.m_powerFault != 0},
        {"gpsFault", fields.m_gpsFault != 0},
        {"modemFault", fields.m_modemFault != 0},
        {"moteFault", fields.m_moteFault != 0},
        {"batteryLevel", fields.m_batteryLevel},
        {"dischargeRate", fields.m_dischargeRate},
        {"transmitCount", fields.m_transmitCount},
        {"batteryLifeDays", fields.m_batteryLifeDays},
        {"rawLatitude", Latitude(fields.m_rawLatitude)},
        {"rawLongitude", Longitude(fields.m_rawLongitude)},
        {"biasLatitude", Latitude(fields.m_biasLatitude)},
        {"biasLongitude", Longitude(fields.m_biasLongitude)},
        {"adjustedLatitude", Latitude(fields.m_adjustedLatitude)},
        {"adjustedLongitude", Longitude(fields.m_adjustedLongitude)},
        {"valid", fields.m_valid != 0},
        {"antennaLost", fields.m_antennaLost != 0},
        {"prevSuppressed", fields.m_prevSuppressed != 0},
        {"positionScheduled", fields.m_positionScheduled != 0},
        {"motionDetected", fields.m_motionDetected != 0},
        {"trigger1", fields.m_trigger1 != 0},
        {"trigger2", fields.m_trigger2 != 0},
        {"trigger3", fields.m_trigger3 != 0},
        {"trigger4", fields.m_trigger4 != 0},
        {"satelliteCount", fields.m_satelliteCount},
        {"ccConfirmation", fields.m_ccConfirmation},
        {"rejected", fields.m_rejected != 0},
        {"dateTime", fields.m_dateTime},
        {"sequenceNumber", fields.m_sequenceNumber},
    };
}

// Takes no outcome, unlike the other two: the fields are all there is. The caller uses it only
// when the page is BganStatus, and writes null otherwise.
Json BganJson(const BganStatusFields& fields) {
    return Json{
        {"armOnTime", fields.m_armOnTime},
        {"coolerOnTime", fields.m_coolerOnTime},
        {"connectionStatus", fields.m_connectionStatus},
        {"signalStrength", fields.m_signalStrength},
        {"voltage", fields.m_voltage},
        {"triggerCount", fields.m_triggerCount},
        {"downlinkCount", fields.m_downlinkCount},
        {"originatedByBgan", fields.m_originatedByBgan != 0},
        {"internalSupplyActive", fields.m_internalSupplyActive != 0},
        {"armFail", fields.m_armFail != 0},
        {"antennaLoss", fields.m_antennaLoss != 0},
        {"motion", fields.m_motion != 0},
        {"tamper", fields.m_tamper != 0},
        {"audioBits", Flags(fields.m_audioBits)},
    };
}

// InvalidMessage leaves the switch and gets the final "invalid", as would a value outside the
// enumeration.
const char* PageKey(ResultPage page) {
    switch (page) {
        case ResultPage::Zeb3Report: return "zeb3";
        case ResultPage::BganStatus: return "bgan";
        case ResultPage::InvalidMessage: break;
    }
    return "invalid";
}

// Inputs, notification texts and file messages need not be valid UTF-8; such
// bytes are replaced rather than letting one input end the run.
void WriteLine(std::ostream& out, const Json& object) {
    // An indent of -1 puts the whole object on one line, and line feeds inside strings are
    // escaped, so each line of output is one complete object. The false leaves characters beyond
    // ASCII as UTF-8. With the library's default handler, dump would throw on invalid UTF-8.
    out << object.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

}  // namespace

void JsonReport::WriteDecoded(std::ostream& out, const std::string& input,
                              const ResolvedInput& resolved, const DecodedMessage& message) {
    // The page decides which of zeb3 and bgan is filled; the other is null, and for an invalid
    // message both are. The zeb1 object is written in every case, so a reader should look at page
    // before relying on it.
    const bool isReport = message.page == ResultPage::Zeb3Report;
    const bool isBgan = message.page == ResultPage::BganStatus;
    const int type = Zeb3ReportDecoder::MessageType(message.payload);
    WriteLine(out, Json{
                       {"input", input},
                       {"payload", ShownText::PayloadDigits(message.payload)},
                       {"time", resolved.timeText},
                       {"esn", resolved.esnText},
                       {"page", PageKey(message.page)},
                       {"zeb1", Zeb1Json(message.zeb1Outcome, message.zeb1)},
                       {"zeb3", isReport ? Zeb3Json(type, message.zeb3Outcome, message.zeb3)
                                         : Json(nullptr)},
                       {"bgan", isBgan ? BganJson(message.bgan) : Json(nullptr)},
                   });
}

void JsonReport::WriteError(std::ostream& out, const std::string& input,
                            const std::string& error) {
    // There is no payload to show, so the object has only these two keys. The lines of decoded
    // inputs have no "error" key at the top level, and its presence therefore marks a failure.
    WriteLine(out, Json{{"input", input}, {"error", error}});
}
