#include "output/MapReport.h"

#include <algorithm>
#include <ostream>

#include "decode/HexDigits.h"
#include "fields/GatewayFieldTable.h"
#include "fields/MessageFieldTable.h"
#include "fields/Zeb1FieldTable.h"
#include "fields/Zeb3FieldTable.h"
#include "geo/CoordinateText.h"
#include "output/InputRecord.h"
#include "output/JsonText.h"
#include "output/UtcTime.h"
#include "report/DegreesText.h"

namespace {

// Where each row of a family goes among a point's properties: its own
// fields first (the kind), then those of its position's section, then the
// rest in the page's order.
std::size_t MapRank(const FieldFamily& family, const FieldRow& row) {
    if (row.place.section == 0) return 0;
    return row.place.section == family.PositionSection() ? 1 : 2;
}

// The rows of a family that a map shows, in the map's order.
std::vector<const FieldRow*> MapRows(const FieldFamily& family) {
    std::vector<const FieldRow*> rows;
    for (const FieldRow* row : family.PageOrder())
        if (Uses(row->uses, FieldUse::Map)) rows.push_back(row);
    std::stable_sort(rows.begin(), rows.end(), [&](const FieldRow* left, const FieldRow* right) {
        return MapRank(family, *left) < MapRank(family, *right);
    });
    return rows;
}

const std::vector<const FieldRow*>& MessageRows() {
    static const std::vector<const FieldRow*> rows = MapRows(MessageFieldTable::Family());
    return rows;
}

// In the JSON report's order, which keeps the values that have no line of
// the text report beside the text they were read from.
const std::vector<const FieldRow*>& GatewayRows() {
    static const std::vector<const FieldRow*> rows = [] {
        std::vector<const FieldRow*> mapped;
        for (const FieldRow& row : GatewayFieldTable::Family().Rows())
            if (Uses(row.uses, FieldUse::Map)) mapped.push_back(&row);
        return mapped;
    }();
    return rows;
}

const FieldFamily& FamilyOf(MapFamily family) {
    return family == MapFamily::Zeb1 ? Zeb1FieldTable::Family() : Zeb3FieldTable::Family();
}

const std::vector<const FieldRow*>& FamilyRows(MapFamily family) {
    static const std::vector<const FieldRow*> zeb3 = MapRows(Zeb3FieldTable::Family());
    static const std::vector<const FieldRow*> zeb1 = MapRows(Zeb1FieldTable::Family());
    return family == MapFamily::Zeb1 ? zeb1 : zeb3;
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
                             const DecodedMessage& message, const InputOrigin& origin) {
    Begin();
    const MapPick pick = MapPosition::Pick(message, m_family);
    if (!pick.point) {
        ++m_tally.leftOff[static_cast<std::size_t>(pick.skip)];
        return;
    }
    ++m_tally.placed;
    const std::optional<std::int64_t> seconds = NotificationSeconds(resolved.timeText);
    if (m_track) m_trackPoints.push_back({pick.point->latitude, pick.point->longitude, seconds});
    Describe(InputRecord(input, resolved, message, origin), *pick.point);
    const std::string payload = HexDigits(message.payload);
    WritePlace(m_buffer, Place{*pick.point, seconds, payload, m_properties, m_propertyCount});
    Flush();
}

void MapReport::WriteError(std::string_view, std::string_view, const InputOrigin&) {}

void MapReport::Finish() {
    Begin();
    if (m_trackPoints.size() >= 2) WriteTrack(m_buffer, m_trackPoints);
    WriteFooter(m_buffer);
    m_tally.trackPoints = m_trackPoints.size();
    Flush();
}

MapReport::Property& MapReport::Add(std::string_view key, Property::Type type) {
    if (m_propertyCount == m_properties.size()) m_properties.emplace_back();
    Property& property = m_properties[m_propertyCount++];
    property.key = key;
    property.type = type;
    property.value.clear();
    return property;
}

// One property per field, as its kind is written on a map; the time of a
// notification is followed by its UTC time, where it is known. A value that
// is not there is null.
void MapReport::AddRow(const FieldRow& row, const FieldRecord& record) {
    const FieldValue value = row.read(record, 0);
    if (value.null) {
        Add(row.key, Property::Type::Null);
        return;
    }
    switch (row.kind) {
        case FieldKind::Number:
            Add(row.key, Property::Type::Number).value = std::to_string(value.number);
            break;
        case FieldKind::Flag:
            Add(row.key, Property::Type::Flag).value = value.number != 0 ? "1" : "0";
            break;
        case FieldKind::Real:
            JsonText::AppendReal(Add(row.key, Property::Type::Number).value, value.real);
            break;
        case FieldKind::OutsideText: Add(row.key, Property::Type::OutsideText).value = value.text; break;
        case FieldKind::TimeText:
            Add(row.key, Property::Type::OutsideText).value = value.text;
            if (const auto seconds = NotificationSeconds(value.text))
                Add("utc", Property::Type::Text).value = IsoUtcTime(*seconds);
            else
                Add("utc", Property::Type::Null);
            break;
        default: Add(row.key, Property::Type::Text).value = value.text; break;
    }
}

// A mail's gateway fields follow the message's own, where the message came
// from a mail.
void MapReport::Describe(const FieldRecord& record, const MapPoint& point) {
    m_propertyCount = 0;
    for (const FieldRow* row : MessageRows()) AddRow(*row, record);
    const FieldFamily& gateway = GatewayFieldTable::Family();
    if (gateway.Present(record))
        for (const FieldRow* row : GatewayRows())
            if (gateway.Carries(*row, record)) AddRow(*row, record);
    Add("family", Property::Type::Text).value = m_family == MapFamily::Zeb3 ? "zeb3" : "zeb1";
    Add("latitude", Property::Type::Number).value = Degrees(point.latitude);
    Add("longitude", Property::Type::Number).value = Degrees(point.longitude);
    Add("latitudeText", Property::Type::Text).value = LatitudeText(point.latitudeValue);
    Add("longitudeText", Property::Type::Text).value = LongitudeText(point.longitudeValue);
    // The reading's fields that tell one point from the next on a map.
    const FieldFamily& family = FamilyOf(m_family);
    for (const FieldRow* row : FamilyRows(m_family))
        if (family.Carries(*row, record)) AddRow(*row, record);
}
