#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "output/MapReport.h"

// A GeoJSON (RFC 7946) FeatureCollection: a Point feature for each position,
// one a line, with the message's main fields as properties, and with --track
// a LineString feature through them at the end, a MultiLineString cut at the
// 180th meridian where it crosses it.
class GeoJsonReport : public MapReport {
public:
    GeoJsonReport(std::ostream& out, MapFamily family, bool track);

private:
    using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

    void WriteHeader(std::string& out) override;
    void WritePlace(std::string& out, const Place& place) override;
    void WriteTrack(std::string& out, const std::vector<TrackPoint>& track) override;
    void WriteFooter(std::string& out) override;

    void StartFeature(std::string& out, const char* geometry);
    void EndFeature(std::string& out);
    void Position(double latitude, double longitude);
    void Raw(const std::string& digits);
    void Text(std::string_view text);

    rapidjson::StringBuffer m_json;
    Writer m_writer;
    std::string m_scratch;
    bool m_first = true;
};
