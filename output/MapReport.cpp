#include "output/MapReport.h"

#include <ostream>

#include "output/UtcTime.h"
#include "decode/HexDigits.h"
#include "geo/CoordinateText.h"
#include "report/DegreesText.h"

namespace {

// Kind names as the JSON report writes them.
const char* Zeb3KindName(Zeb3Kind kind) {
    return kind == Zeb3Kind::Combined ? "combined" : "position";
}

}  // namespace

MapReport::MapReport(std::ostream& out, MapFamily family, bool track)
    : m_out(out), m_family(family), m_track(track) {
    m_tally.trackAsked = track;
}

std::string MapReport::Degrees(double degrees) { return DegreesText(degrees); }

void MapReport::Begin() {
    if (m_begun) return;
    m_begun = true;
    WriteHeader(m_buffer);
}

void MapReport::Flush() {
    m_out.write(m_buffer.data(), static_cast<std::streamsize>(m_buffer.size()));
    m_buffer.clear();
}

void MapReport::WriteDecoded(std::string_view input, const ResolvedInput& resolved,
                             const DecodedMessage& message) {
    Begin();
    const MapPick pick = MapPosition::Pick(message, m_family);
    if (!pick.point) {
        ++m_tally.leftOff[static_cast<std::size_t>(pick.skip)];
        return;
    }
    ++m_tally.placed;
    const std::optional<std::int64_t> seconds = NotificationSeconds(resolved.timeText);
    if (m_track) m_trackPoints.push_back({pick.point->latitude, pick.point->longitude, seconds});
    Describe(input, resolved, message, *pick.point);
    const std::string payload = HexDigits(message.payload);
    WritePlace(m_buffer, Place{*pick.point, seconds, payload, m_properties, m_propertyCount});
    Flush();
}

void MapReport::WriteError(std::string_view, std::string_view) {}

void MapReport::Finish() {
    Begin();
    if (m_trackPoints.size() >= 2) WriteTrack(m_buffer, m_trackPoints);
    WriteFooter(m_buffer);
    m_tally.trackPoints = m_trackPoints.size();
    Flush();
}

MapReport::Property& MapReport::Add(const char* key, Property::Type type) {
    if (m_propertyCount == m_properties.size()) m_properties.emplace_back();
    Property& property = m_properties[m_propertyCount++];
    property.key = key;
    property.type = type;
    property.value.clear();
    return property;
}

void MapReport::AddText(const char* key, std::string_view text) {
    Add(key, Property::Type::Text).value.assign(text);
}

void MapReport::AddOutsideText(const char* key, std::string_view text) {
    Add(key, Property::Type::OutsideText).value.assign(text);
}

void MapReport::AddNumber(const char* key, long long number) {
    Add(key, Property::Type::Number).value.assign(std::to_string(number));
}

void MapReport::AddFlag(const char* key, int flag) {
    Add(key, Property::Type::Flag).value.assign(flag != 0 ? "1" : "0");
}

void MapReport::Describe(std::string_view input, const ResolvedInput& resolved,
                         const DecodedMessage& message, const MapPoint& point) {
    m_propertyCount = 0;
    AddOutsideText("input", input);
    AddText("payload", HexDigits(message.payload));
    AddOutsideText("time", resolved.timeText);
    if (const auto seconds = NotificationSeconds(resolved.timeText))
        AddText("utc", IsoUtcTime(*seconds));
    else
        Add("utc", Property::Type::Null);
    AddOutsideText("esn", resolved.esnText);
    AddText("family", m_family == MapFamily::Zeb3 ? "zeb3" : "zeb1");
    Add("latitude", Property::Type::Number).value = Degrees(point.latitude);
    Add("longitude", Property::Type::Number).value = Degrees(point.longitude);
    AddText("latitudeText", LatitudeText(point.latitudeValue));
    AddText("longitudeText", LongitudeText(point.longitudeValue));
    AddFamilyFields(message);
}

// The reading's main fields beside the position: what tells one point from
// the next on a map.
void MapReport::AddFamilyFields(const DecodedMessage& message) {
    if (m_family == MapFamily::Zeb1) {
        const Zeb1MessageFields& fields = message.zeb1;
        AddNumber("kind", message.zeb1Outcome.kind);
        if (message.zeb1Outcome.kind == 1) {
            AddText("userData", fields.m_userData);
            return;
        }
        AddNumber("geoFenceZone", fields.m_geoFenceZone);
        AddNumber("gpsFailCount", fields.m_gpsFailCount);
        AddFlag("fix3D", fields.m_fix3D);
        return;
    }
    const Zeb3ReportFields& fields = message.zeb3;
    const bool combined = message.zeb3Outcome.kind == Zeb3Kind::Combined;
    AddText("kind", Zeb3KindName(message.zeb3Outcome.kind));
    AddFlag("antennaLost", fields.m_antennaLost);
    AddFlag("motionDetected", fields.m_motionDetected);
    AddFlag("positionScheduled", fields.m_positionScheduled);
    AddFlag("prevSuppressed", fields.m_prevSuppressed);
    AddFlag("trigger1", fields.m_trigger1);
    if (combined) AddNumber("batteryLevel", fields.m_batteryLevel);
    else AddNumber("satelliteCount", fields.m_satelliteCount);
}
