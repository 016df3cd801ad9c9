#include "output/GpxReport.h"

#include "output/MapDescription.h"
#include "output/TrackLine.h"
#include "output/UtcTime.h"

void GpxReport::WriteHeader(std::string& out) {
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gpx version=\"1.1\" creator=\"zeb4decode-cli\" "
           "xmlns=\"http://www.topografix.com/GPX/1/1\">\n";
}

void GpxReport::WriteFooter(std::string& out) { out += "</gpx>\n"; }

// Opens the point's element and writes its time, which comes first in it.
void GpxReport::Point(std::string& out, const char* element, double latitude, double longitude,
                      const std::optional<std::int64_t>& seconds) {
    out.append("<").append(element).append(" lat=\"").append(Degrees(latitude));
    out.append("\" lon=\"").append(Degrees(MapPosition::HalfOpenLongitude(longitude))) += "\">";
    if (seconds) out.append("<time>").append(IsoUtcTime(*seconds)) += "</time>";
}

// Waypoint children in the schema's order: time, name, desc, type.
void GpxReport::WritePlace(std::string& out, const Place& place) {
    Point(out, "wpt", place.point.latitude, place.point.longitude, place.seconds);
    out.append("<name>").append(place.payload) += "</name><desc>";
    MapDescription::Append(out, place.properties, place.propertyCount, "\n");
    out += "</desc></wpt>\n";
}

// A segment for each side of the 180th meridian: a track's points are the
// positions as reported, so none is added on the meridian, and readers draw
// no line between segments.
void GpxReport::WriteTrack(std::string& out, const std::vector<TrackPoint>& track) {
    std::vector<TrackLine::Position> positions;
    positions.reserve(track.size());
    for (const TrackPoint& point : track) positions.push_back({point.latitude, point.longitude});
    out += "<trk><name>Track</name>";
    for (const std::vector<std::size_t>& run : TrackLine::RunsOnOneSide(positions)) {
        out += "<trkseg>\n";
        for (const std::size_t index : run) {
            const TrackPoint& point = track[index];
            Point(out, "trkpt", point.latitude, point.longitude, point.seconds);
            out += "</trkpt>\n";
        }
        out += "</trkseg>";
    }
    out += "</trk>\n";
}
