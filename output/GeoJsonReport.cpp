/*
 * Writes map places and tracks as features of one GeoJSON FeatureCollection. Each feature is built
 * in m_json through m_writer and then appended whole to the output text; header, footer and the
 * separators between features are plain text around it. StartFeature and EndFeature bracket a
 * feature, and the code between them writes the coordinates, closes the geometry and adds the
 * properties.
 */
#include "output/GeoJsonReport.h"

#include <algorithm>

#include "output/TrackLine.h"
#include "report/Utf8Text.h"

namespace {

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
}

}  // namespace

GeoJsonReport::GeoJsonReport(std::ostream& out, MapFamily family, bool track)
    : MapReport(out, family, track), m_writer(m_json) {}

void GeoJsonReport::WriteHeader(std::string& out) {
    out += "{\"type\":\"FeatureCollection\",\"features\":[\n";
}

// With no feature in between, header and footer still make a valid collection with an empty list.
void GeoJsonReport::WriteFooter(std::string& out) { out += "\n]}\n"; }

// Written unquoted and unchecked, so the digits must already be a valid JSON number.
void GeoJsonReport::Raw(const std::string& digits) {
    m_writer.RawValue(digits.data(), digits.size(), rapidjson::kNumberType);
}

// Bytes that are no UTF-8 are replaced, as in the JSON report.
void GeoJsonReport::Text(std::string_view text) {
    if (!IsAscii(text)) {
        m_scratch.clear();
        Utf8Text::AppendReplacingInvalid(m_scratch, text);
        text = m_scratch;
    }
    m_writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

// GeoJSON positions are longitude first.
void GeoJsonReport::Position(double latitude, double longitude) {
    m_writer.StartArray();
    Raw(Degrees(longitude));
    Raw(Degrees(latitude));
    m_writer.EndArray();
}

// Leaves the feature and its geometry open right after the key "coordinates": the caller must
// write that value and close the geometry before the properties.
void GeoJsonReport::StartFeature(std::string& out, const char* geometry) {
    if (!m_first) out += ",\n";
    m_first = false;
    m_json.Clear();
    // The writer takes one root value per document, so it is reset along with the buffer.
    m_writer.Reset(m_json);
    m_writer.StartObject();
    m_writer.Key("type");
    m_writer.String("Feature");
    m_writer.Key("geometry");
    m_writer.StartObject();
    m_writer.Key("type");
    m_writer.String(geometry);
    m_writer.Key("coordinates");
}

void GeoJsonReport::EndFeature(std::string& out) {
    m_writer.EndObject();
    out.append(m_json.GetString(), m_json.GetSize());
}

void GeoJsonReport::WritePlace(std::string& out, const Place& place) {
    StartFeature(out, "Point");
    Position(place.point.latitude, place.point.longitude);
    m_writer.EndObject();
    m_writer.Key("properties");
    m_writer.StartObject();
    for (std::size_t index = 0; index < place.propertyCount; ++index) {
        const Property& property = place.properties[index];
        m_writer.Key(property.key.data(), static_cast<rapidjson::SizeType>(property.key.size()));
        switch (property.type) {
            case Property::Type::Text:
            case Property::Type::OutsideText: Text(property.value); break;
            case Property::Type::Number: Raw(property.value); break;
            // Just "1" gives true; any other text gives false.
            case Property::Type::Flag: m_writer.Bool(property.value == "1"); break;
            case Property::Type::Null: m_writer.Null(); break;
        }
    }
    m_writer.EndObject();
    EndFeature(out);
}

// Cut at the 180th meridian into a MultiLineString, as RFC 7946 asks for a
// line that crosses it; a line that does not stays one LineString.
void GeoJsonReport::WriteTrack(std::string& out, const std::vector<TrackPoint>& track) {
    // Decides the nesting: two parts give [[a,b],[c,d]], one part gives [a,b]. PartCount must
    // agree with Draw, whose second callback ends one part and opens the next: a break in a line
    // counted as one part would leave two arrays after one key.
    const bool cut = TrackLine::PartCount(track) > 1;
    StartFeature(out, cut ? "MultiLineString" : "LineString");
    if (cut) m_writer.StartArray();
    m_writer.StartArray();
    TrackLine::Draw(
        track, [this](const TrackLine::Position& vertex) { Position(vertex.latitude, vertex.longitude); },
        [this] {
            m_writer.EndArray();
            m_writer.StartArray();
        });
    m_writer.EndArray();
    if (cut) m_writer.EndArray();
    m_writer.EndObject();
    m_writer.Key("properties");
    m_writer.StartObject();
    m_writer.Key("track");
    m_writer.Bool(true);
    m_writer.Key("points");
    m_writer.Uint64(track.size());
    m_writer.EndObject();
    EndFeature(out);
}
