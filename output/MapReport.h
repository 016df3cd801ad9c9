#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fields/FieldRow.h"
#include "output/MapFamily.h"
#include "output/MapPosition.h"
#include "output/MapProperty.h"
#include "output/MapTally.h"
#include "output/ReportWriter.h"

// A map of the decoded positions as one file (GeoJSON, KML, GPX): a header,
// a point for every message with a position on the map, written as it comes,
// then the track, if asked for, and a footer. Messages left off the map are
// counted by reason in its tally. Memory stays flat, except that a
// track keeps its points until the end: standard input cannot be read twice.
class MapReport : public ReportWriter {
public:
    MapReport(std::ostream& out, MapFamily family, bool track);

    using ReportWriter::WriteDecoded;
    using ReportWriter::WriteError;
    void WriteDecoded(std::string_view input, const ResolvedInput& resolved,
                      const DecodedMessage& message, const InputOrigin& origin) final;
    // A map has no place for errors; the front end reports them.
    void WriteError(std::string_view input, std::string_view error, const InputOrigin& origin) final;
    void Finish() final;
    const MapTally* Tally() const final { return &m_tally; }

protected:
    using Property = MapProperty;

    // What a writer needs for one point.
    struct Place {
        MapPoint point;
        std::optional<std::int64_t> seconds;  // the notification's time, if known
        std::string_view payload;             // 18 digits: a safe name
        const std::vector<Property>& properties;
        std::size_t propertyCount;
    };

    struct TrackPoint {
        double latitude;
        double longitude;
        std::optional<std::int64_t> seconds;
    };

    virtual void WriteHeader(std::string& out) = 0;
    virtual void WritePlace(std::string& out, const Place& place) = 0;
    // Only with two points or more: a line needs two.
    virtual void WriteTrack(std::string& out, const std::vector<TrackPoint>& track) = 0;
    virtual void WriteFooter(std::string& out) = 0;

    // Six decimals, as everywhere else.
    static std::string Degrees(double degrees);

private:
    void Begin();
    void Flush();
    void Describe(const FieldRecord& record, const MapPoint& point);
    Property& Add(std::string_view key, Property::Type type);
    void AddRow(const FieldRow& row, const FieldRecord& record);

    std::ostream& m_out;
    MapFamily m_family;
    bool m_track;
    bool m_begun = false;
    std::string m_buffer;
    std::vector<Property> m_properties;
    std::size_t m_propertyCount = 0;
    std::vector<TrackPoint> m_trackPoints;
    MapTally m_tally;
};
